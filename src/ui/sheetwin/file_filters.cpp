// The open dialog's list of data file kinds.
#include "sheetwin/file_filters.h"

#include <QStringList>

namespace mirax::ui {

QString OpenFileFilter() {
    QStringList filters = {
        "Wszystkie pliki z danymi (*.mrx *.tkr *.dcd *.wvl *.fta *.csv *.mtv *.grf *.bln *.nkl "
        "*.vbr *.lmn *.vlt)",
        "Wszystkie pliki (*)",
        kMiraxFilter,
        kCsvFilter,
        "Pliki programu Fitora (*.fta)",
        "Pliki programu Wavelo (*.wvl)",
        "Pliki programu Tikaro (*.tkr)",
        "Pliki programu Decado (*.dcd)",
        "Pliki programu Motiva (*.mtv)",
        "Pliki programu Grafin (*.grf)",
        "Pliki programu Blanko (*.bln)",
        "Pliki programu Nuklo (*.nkl)",
        "Pliki programu Vibro (*.vbr)",
        "Pliki programu Lumino (*.lmn)",
        "Pliki programu Voltaro (*.vlt)",
    };
    return filters.join(";;");
}

}  // namespace mirax::ui
