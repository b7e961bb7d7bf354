// The list grid turned into text. The grid stores no data, so every cell
// draws itself on TCanvasExportCSV, a canvas without a device that writes
// down the texts and the last graphic drawn on it; the extraction walks
// every row and column with the cursor protocol and builds one delimited
// line per row; the copy puts the tab-separated lines on the clipboard.
// The operations take the list (TKiVStringList) and use only its public
// drawing canvas, cell drawing and model. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "console/controls/dessin/Canvas.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"

class QObject;

namespace tessaron {

class TKiVStringList;

// The skinned list's cell hint (Sender, display position of the column,
// data-row number, var column name, var extra width): the text; it also
// gives the text of a cell that draws only an image.
using TSurAccederHintEvent = std::function<UString(
    QObject* Sender, int32_t AColonne, int32_t ALigne, UString& ANomCol, int32_t& ALargeurSup)>;

// What an owner of several lists gives instead of one list's extraction.
struct IGestionExportCSVMultiListes : public virtual IInterface {
  TS_INTERFACE(IGestionExportCSVMultiListes, "{F2DA0D6A-E889-471C-AAF7-1FBA18EE10DB}");
  // The whole text, fields separated by ASeparateur, each line ending in CR LF.
  virtual UString TexteExportCSV(char16_t ASeparateur) = 0;
};

// A canvas without a device that writes down what is drawn on it: the texts
// of its text operations (joined by one blank) and the last graphic drawn.
// Text drawn by the toolkit's painter directly is not seen; other drawing
// does nothing.
class TCanvasExportCSV : public TCanvas {
 public:
  TCanvasExportCSV();

  void ViderInfos();
  // Appends ATexte, after one blank when texts were drawn already.
  void AjouterTexte(UStringView ATexte);
  const UString& GetTexte() const { return FTextes; }
  // The last graphic drawn since ViderInfos, nil when none; valid while the
  // graphic lives (it is not copied).
  const TGraphic* Graphic() const { return FGraphic; }

  void TextOut(int32_t AX, int32_t AY, UStringView ATexte) override;
  void TextRect(const TRect& ARect, int32_t AX, int32_t AY, UStringView ATexte) override;
  // Writes down the text as given (prefixes kept), unless DT_CALCRECT only
  // measures it; returns the height as the platform's drawing does.
  int32_t DrawText(UStringView ATexte, TRect& ARect, uint32_t AFormat) override;
  void Draw(int32_t AX, int32_t AY, const TGraphic& AGraphique) override;
  void StretchDraw(const TRect& ARect, const TGraphic& AGraphique) override;

 private:
  UString FTextes;
  const TGraphic* FGraphic = nullptr;
};

struct TExtractionListe {
  std::vector<UString> Lignes;  // one per row, title rows first, never the creation row
  int32_t NombreColonnes = 0;
};

// Every row of AListe as a line of fields joined by ASeparateur (quoted as
// TexteDelimite says). A data cell that drew no text but a graphic takes
// ASurImage's text (asked with AContexte as Sender, the column's display
// position and the data-row number) when it is set. A cell whose drawing
// raises ends there, keeping what it drew; a failure of the cursor protocol
// ends the extraction and passes on. In every case the list's drawing
// canvas and top-left are put back.
TExtractionListe ExtraireTexteListe(TKiVStringList& AListe, char16_t ASeparateur,
                                    QObject* AContexte = nullptr,
                                    const TSurAccederHintEvent& ASurImage = {});

// The copy's text: AMultiListes' text when given (separator tab), else the
// extraction with the separator tab, each line followed by CR LF.
UString TexteCopieListe(TKiVStringList& AListe, QObject* AContexte = nullptr,
                        const TSurAccederHintEvent& ASurImage = {},
                        IGestionExportCSVMultiListes* AMultiListes = nullptr);
// The same text replaces the clipboard's content (Unicode text).
void CopierListe(TKiVStringList& AListe, QObject* AContexte = nullptr,
                 const TSurAccederHintEvent& ASurImage = {},
                 IGestionExportCSVMultiListes* AMultiListes = nullptr);

}  // namespace tessaron
