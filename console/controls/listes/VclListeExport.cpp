#include "console/controls/listes/VclListeExport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>
#include <functional>
#include <limits>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/listes/VclListe.h"
#include "console/controls/modeles/TexteDelimite.h"
#include "foundation/noyau/Exceptions.h"

namespace tessaron {

// ---------------------------------------------------------------------------
// The recording canvas

TCanvasExportCSV::TCanvasExportCSV() : TCanvas(nullptr) {}

void TCanvasExportCSV::ViderInfos() {
  FTextes.clear();
  FGraphic = nullptr;
}

void TCanvasExportCSV::AjouterTexte(UStringView ATexte) {
  if (!FTextes.empty()) FTextes += u' ';
  FTextes += ATexte;
}

void TCanvasExportCSV::TextOut(int32_t, int32_t, UStringView ATexte) {
  AjouterTexte(ATexte);
}

void TCanvasExportCSV::TextRect(const TRect&, int32_t, int32_t, UStringView ATexte) {
  AjouterTexte(ATexte);
}

int32_t TCanvasExportCSV::DrawText(UStringView ATexte, TRect& ARect, uint32_t AFormat) {
  if (!(AFormat & DT_CALCRECT)) AjouterTexte(ATexte);
  // Without a device the base measures and draws nothing.
  return TCanvas::DrawText(ATexte, ARect, AFormat);
}

void TCanvasExportCSV::Draw(int32_t, int32_t, const TGraphic& AGraphique) {
  FGraphic = &AGraphique;
}

void TCanvasExportCSV::StretchDraw(const TRect&, const TGraphic& AGraphique) {
  FGraphic = &AGraphique;
}

// ---------------------------------------------------------------------------
// Extraction

namespace {

int32_t BornerPixel(int64_t v) {
  return int32_t(std::clamp<int64_t>(v, 0, std::numeric_limits<int32_t>::max()));
}

// The walk of one extraction: the rows in order with the cursor protocol
// around the data rows, each cell drawn on the recording canvas.
class TParcoursExtraction {
 public:
  TParcoursExtraction(TKiVStringList& AListe, TCanvasExportCSV& ACanvas, char16_t ASeparateur,
                      QObject* AContexte, const TSurAccederHintEvent& ASurImage)
      : l(AListe),
        c(ACanvas),
        FSeparateur(ASeparateur),
        FContexte(AContexte),
        FSurImage(ASurImage) {}

  // ALigne receives each row's delimited text but the creation row's.
  void Parcourir(const std::function<void(const UString&)>& ALigne) {
    const TGeometrieListe g = l.CalculerGeometrie();
    const bool LCreation = l.KiVOptions().Contient(AvecCreation);
    bool LDonnees = false;
    int64_t y = 0;
    // Fields and line are reused from row to row.
    std::vector<UString> LChamps;
    UString LLigne;
    for (int32_t r = 0; r < l.RowCount(); ++r) {
      if (r >= l.FixedRows()) Avancer(r, LDonnees);
      // An owner may change the columns while its cells draw.
      LChamps.resize(size_t(std::max(l.ColCount(), 0)));
      const int32_t h = l.RowHeight(r);
      int64_t x = 0;
      for (int32_t col = 0; col < int32_t(LChamps.size()); ++col) {
        const int32_t w = l.ColWidth(col);
        TRect LRect{BornerPixel(x), BornerPixel(y), BornerPixel(x + w), BornerPixel(y + h)};
        TexteCellule(col, r, LRect, LChamps[size_t(col)]);
        x += w + g.LigneV;
      }
      if (!(LCreation && r == l.FixedRows() - 1)) {
        LLigne.clear();
        AjouterTexteDelimite(LLigne, LChamps, FSeparateur);
        ALigne(LLigne);
      }
      y += h + g.LigneH;
    }
    if (LDonnees && l.SurRestaurerPointeurs) l.SurRestaurerPointeurs(l);
  }

 private:
  void Avancer(int32_t ARow, bool& ADonnees) {
    const TListCoord LCoord{0, ARow};
    if (!ADonnees) {
      ADonnees = true;
      if (l.SurSauverPointeurs) l.SurSauverPointeurs(l);
      if (l.SurAccederAuPremier) l.SurAccederAuPremier(l, LCoord);
    } else if (l.SurAvancer) {
      l.SurAvancer(l, LCoord);
    }
  }

  // The state a paint gives the cell: gdFixed in the fixed areas, gdSelected
  // on a selected data row.
  TListKiVDrawState Etat(int32_t ACol, int32_t ARow) const {
    TListKiVDrawState e;
    if (ACol < l.FixedCols() || ACol >= l.ColCount() - l.RightFixedCols() || ARow < l.FixedRows())
      e.Inclure(gdFixed);
    if (ARow >= l.FixedRows() && !l.KiVOptions().Contient(SansSelection) &&
        l.EstLigneSelectionnee(ARow - l.FixedRows() + 1))
      e.Inclure(gdSelected);
    return e;
  }

  void TexteCellule(int32_t ACol, int32_t ARow, TRect& ARect, UString& ATexte) {
    c.ViderInfos();
    c.Font() = l.Font();
    try {
      l.DessinerUneCellule(ACol, ARow, ARect, Etat(ACol, ARow));
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception&) {
      // A cell's failure ends that cell only; what it drew is kept.
    }
    if (!c.GetTexte().empty() || !c.Graphic() || ARow < l.FixedRows() || !FSurImage) {
      ATexte.assign(c.GetTexte());
      return;
    }
    UString LNom = l.GetNomColParRangAffiche(ACol + 1);
    int32_t LLargeurSup = 0;
    ATexte = FSurImage(FContexte, ACol + 1, ARow - l.FixedRows() + 1, LNom, LLargeurSup);
  }

  TKiVStringList& l;
  TCanvasExportCSV& c;
  char16_t FSeparateur;
  QObject* FContexte;
  const TSurAccederHintEvent& FSurImage;
};

}  // namespace

namespace {

// The walk with the list's drawing canvas and top-left put back in every
// case.
void ExtraireLignes(TKiVStringList& AListe, char16_t ASeparateur, QObject* AContexte,
                    const TSurAccederHintEvent& ASurImage,
                    const std::function<void(const UString&)>& ALigne) {
  TCanvasExportCSV LCanvas;
  TCanvas* LAncienCanevas = AListe.CanevasDessin();
  const TListCoord LAncienTopLeft = AListe.TopLeft();
  auto Restaurer = [&] {
    AListe.SetCanevasDessin(LAncienCanevas);
    AListe.DeplacerTopLeft(LAncienTopLeft.X, LAncienTopLeft.Y);
  };
  AListe.SetCanevasDessin(&LCanvas);
  try {
    // Every row and column counts from the first scrolling one.
    AListe.DeplacerTopLeft(AListe.FixedCols(), AListe.FixedRows());
    TParcoursExtraction(AListe, LCanvas, ASeparateur, AContexte, ASurImage).Parcourir(ALigne);
  } catch (...) {
    try {
      Restaurer();
    } catch (...) {
      // The first failure is the one to report.
    }
    throw;
  }
  Restaurer();
}

}  // namespace

TExtractionListe ExtraireTexteListe(TKiVStringList& AListe, char16_t ASeparateur,
                                    QObject* AContexte, const TSurAccederHintEvent& ASurImage) {
  TExtractionListe r;
  r.NombreColonnes = AListe.ColCount();
  r.Lignes.reserve(size_t(std::max(AListe.RowCount(), 0)));
  ExtraireLignes(AListe, ASeparateur, AContexte, ASurImage,
                 [&](const UString& ALigne) { r.Lignes.push_back(ALigne); });
  return r;
}

UString TexteCopieListe(TKiVStringList& AListe, QObject* AContexte,
                        const TSurAccederHintEvent& ASurImage,
                        IGestionExportCSVMultiListes* AMultiListes) {
  if (AMultiListes) return AMultiListes->TexteExportCSV(u'\t');
  // The lines go straight into the text, each followed by CR LF.
  UString LTexte;
  ExtraireLignes(AListe, u'\t', AContexte, ASurImage, [&](const UString& ALigne) {
    LTexte += ALigne;
    LTexte += u"\r\n";
  });
  return LTexte;
}

void CopierListe(TKiVStringList& AListe, QObject* AContexte, const TSurAccederHintEvent& ASurImage,
                 IGestionExportCSVMultiListes* AMultiListes) {
  const UString LTexte = TexteCopieListe(AListe, AContexte, ASurImage, AMultiListes);
  QGuiApplication::clipboard()->setText(VersQString(LTexte));
}

}  // namespace tessaron
