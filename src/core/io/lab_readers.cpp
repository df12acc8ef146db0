// Until the sibling programs' readers exist, no key names one of them.
#include "io/lab_readers.h"

namespace mirax {

SheetReader FindLabReader(std::string_view /*upper_key*/) {
    return nullptr;
}

}  // namespace mirax
