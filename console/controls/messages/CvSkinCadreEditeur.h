// The rich-text editor frame: one page of formatted text (the toolkit's rich
// text, HTML) shown read-only or edited by a designer, with the skinned
// scroll bars (18 pixels, at the right and the bottom) in place of the
// editor's own. The page header gives the page's size in twips; the frame,
// or the dialog box that holds it, takes that size. Links open in the
// desktop's browser only when they are http or https URLs. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "console/controls/formes/CvFrame.h"
#include "foundation/noyau/Chaine.h"

class QTextBrowser;

namespace tessaron {

class TCvbsSkinScrollBar;

// Viewing (read-only, no selection nor caret) or designing.
enum TCvModeEditeur : uint8_t { CvMVisualisation, CvMConception };
// The box around the frame: none, dialog, information, confirmation, the
// mascot's help box.
enum TCvTypeEditeur : uint8_t { CvAucun, CvBoite, CvInformation, CvConfirmation, CvAide };

// The page header: the page's size in twips (0: the frame's own).
struct TTextHeader {
  int32_t LargeurPage = 0;
  int32_t HauteurPage = 0;
  bool operator==(const TTextHeader&) const = default;
};

class TCvSkinCadreEditeur : public TCvFrame {
 public:
  static constexpr int32_t KEpaisseurBarre = 18;

  explicit TCvSkinCadreEditeur(QWidget* AOwner = nullptr);
  ~TCvSkinCadreEditeur() override;
  void AfterConstruction() override;

  TCvModeEditeur Mode() const { return FMode; }
  void SetMode(TCvModeEditeur AMode);
  TCvTypeEditeur TypeEditeur() const { return FTypeEditeur; }
  void SetTypeEditeur(TCvTypeEditeur AType) { FTypeEditeur = AType; }

  // The header: taken, then the page fitted (see FitterPage).
  const TTextHeader& Header() const { return FHeader; }
  void SetHeader(const TTextHeader& AHeader);
  // The page's rich text (HTML); setting it updates the bars.
  UString TexteRiche() const;
  void SetTexteRiche(UStringView AHtml);

  // A development aid: the page of that name (".html" added) in the pages
  // folder is loaded; a name that is not there is cleared. Without a pages
  // folder nothing is loaded. A name with a separator, "..", or that leaves
  // the folder raises EArgumentException and changes nothing.
  const UString& FichierRTF() const { return FFichierRTF; }
  void SetFichierRTF(UStringView ANom);
  // The pages folder of FichierRTF: a setting, empty by default.
  static UString DossierPages();
  static void SetDossierPages(UString ADossier);

  // The page size in pixels of the screen: twips x pixels per inch / 1440.
  // The frame (CvAucun) or the box holding it takes it, then the layout.
  void FitterPage();

  // A link followed: opened when it parses as an http or https URL with a
  // host; false otherwise, nothing opened.
  bool OuvrirLien(const UString& AUrl);
  // What opens a link (the desktop's browser by default, replaced by
  // tests); returns the previous one.
  using TOuvreurLien = std::function<bool(const UString& AUrl)>;
  static TOuvreurLien InstallerOuvreurLien(TOuvreurLien AOuvreur);

  // Whether the owner keeps the frame out of form streams (kept for the
  // translation editor; there are no form streams to write).
  bool NeStockePas() const { return FNeStockePas; }
  void SetNeStockePas(bool AValeur) { FNeStockePas = AValeur; }

  QTextBrowser* Editeur() const { return FEditeur; }
  TCvbsSkinScrollBar* ScrollBarHor() const { return FScrollBarHor; }
  TCvbsSkinScrollBar* ScrollBarVert() const { return FScrollBarVert; }
  // The page height and width in twips, as the layout last set them.
  int32_t HauteurPageTwips() const { return FHauteurPage; }
  int32_t LargeurPageTwips() const { return FLargeurPage; }

 protected:
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  void Disposer();
  void MettreAJourBarres();
  void SuivreEditeur();
  int32_t PixelsParPouce() const;

  QTextBrowser* FEditeur = nullptr;
  TCvbsSkinScrollBar* FScrollBarHor = nullptr;
  TCvbsSkinScrollBar* FScrollBarVert = nullptr;
  TCvModeEditeur FMode = CvMVisualisation;
  int32_t FHauteurDocument = 1;
  bool FMajHor = false;
  bool FMajVert = false;
  TCvTypeEditeur FTypeEditeur = CvAucun;
  UString FFichierRTF;
  int32_t FHauteurPage = 0;
  int32_t FLargeurPage = 0;
  bool FNeStockePas = false;
  TTextHeader FHeader;
  bool FDispose = false;
};

}  // namespace tessaron
