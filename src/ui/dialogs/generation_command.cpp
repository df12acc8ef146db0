// The generation command over Tf_gen, the core's fill and Tf_progress.
#include "dialogs/generation_command.h"

#include <optional>

#include "app/prompter.h"
#include "dialogs/tf_gen.h"
#include "dialogs/tf_progress.h"

namespace mirax::ui {

void RunGeneration(QWidget* parent, TDataSheet& sheet,
                   const std::function<std::uint32_t()>& clock_seed) {
    std::optional<GenerationChoice> choice = Tf_gen::Run(parent);
    if (!choice)
        return;
    Tf_progress progress(parent);
    GenerationResult result =
        GenerateSequence(sheet, choice->kind, choice->count_text, progress, clock_seed);
    if (result.no_free_column) {
        Prompter::Current().Message(parent, kNoFreeColumnTitle, kNoFreeColumnMessage);
    }
}

}  // namespace mirax::ui
