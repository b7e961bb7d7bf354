// The rich-text editor frame offscreen: the bars shown only for a page taller
// than the frame, viewing without selection nor caret, the pages folder and
// its plain names, and links opened only as http or https URLs.
#include <gtest/gtest.h>

#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <memory>
#include <string>
#include <vector>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/messages/CvSkinCadreEditeur.h"
#include "console/controls/skin/CvbsSkinCtrls.h"
#include "foundation/noyau/Exceptions.h"

namespace tessaron {
namespace {

UString PageDeLignes(int n, int ALargeur = 10) {
  UString r;
  for (int i = 0; i < n; ++i) r += u"<p>" + UString(size_t(ALargeur), u'x') + u"</p>";
  return r;
}

// A 300 x 200 frame; links land in Ouverts.
class CadreEditeur : public ::testing::Test {
 protected:
  void SetUp() override {
    essai::ApplicationQt();
    Cadre.reset(CreerComposant<TCvSkinCadreEditeur>(nullptr));
    Cadre->resize(300, 200);
    Cadre->show();
    Precedent = TCvSkinCadreEditeur::InstallerOuvreurLien([this](const UString& AUrl) {
      Ouverts.push_back(AUrl);
      return true;
    });
  }
  void TearDown() override {
    TCvSkinCadreEditeur::InstallerOuvreurLien(Precedent);
    TCvSkinCadreEditeur::SetDossierPages(UString());
  }
  bool BarresVisibles() const {
    const bool v = Cadre->ScrollBarVert()->isVisibleTo(Cadre.get());
    EXPECT_EQ(v, Cadre->ScrollBarHor()->isVisibleTo(Cadre.get())) << "the two bars go together";
    return v;
  }
  std::unique_ptr<TCvSkinCadreEditeur> Cadre;
  std::vector<UString> Ouverts;
  TCvSkinCadreEditeur::TOuvreurLien Precedent;
};

TEST_F(CadreEditeur, BarresSeulementPourUnePagePlusHauteQueLeCadre) {
  EXPECT_FALSE(BarresVisibles());
  Cadre->SetTexteRiche(PageDeLignes(60));
  ASSERT_TRUE(BarresVisibles());
  const int e = TCvSkinCadreEditeur::KEpaisseurBarre;
  EXPECT_EQ(Cadre->ScrollBarVert()->geometry(), QRect(300 - e, 0, e, 200 - e));
  EXPECT_EQ(Cadre->ScrollBarHor()->geometry(), QRect(0, 200 - e, 300 - e, e));
  EXPECT_EQ(Cadre->Editeur()->size(), QSize(300 - e, 200 - e));
  // The skinned bar scrolls the editor, and the editor's scrolling the bar.
  Cadre->ScrollBarVert()->setValue(Cadre->ScrollBarVert()->maximum());
  EXPECT_GT(Cadre->Editeur()->verticalScrollBar()->value(), 0);
  Cadre->Editeur()->verticalScrollBar()->setValue(0);
  EXPECT_EQ(Cadre->ScrollBarVert()->value(), 0);
  // A short page wider than the frame: no bar, and the editor back to full size.
  Cadre->SetTexteRiche(u"<table width=\"900\"><tr><td>large</td></tr></table>");
  EXPECT_FALSE(BarresVisibles());
  EXPECT_EQ(Cadre->Editeur()->size(), QSize(300, 200));
}

TEST_F(CadreEditeur, LaPagePrendLaTailleDeLEnTete) {
  // 1440 twips an inch.
  const int d = Cadre->logicalDpiY();
  Cadre->SetHeader({1440 * 2, 1440});
  EXPECT_EQ(Cadre->size(), QSize(2 * d, d));
  EXPECT_EQ(Cadre->LargeurPageTwips(), 2 * d * 1440 / d);
}

TEST_F(CadreEditeur, VisualisationSansSelectionNiCurseur) {
  Cadre->SetTexteRiche(u"<p>Un texte</p>");
  Cadre->SetMode(CvMConception);
  EXPECT_FALSE(Cadre->Editeur()->isReadOnly());
  Cadre->Editeur()->selectAll();
  Cadre->SetMode(CvMVisualisation);
  EXPECT_TRUE(Cadre->Editeur()->isReadOnly());
  EXPECT_FALSE(Cadre->Editeur()->textCursor().hasSelection());
  const Qt::TextInteractionFlags f = Cadre->Editeur()->textInteractionFlags();
  EXPECT_FALSE(f & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable));
  EXPECT_TRUE(f & Qt::LinksAccessibleByMouse);
}

TEST_F(CadreEditeur, SeulsLesLiensHttpEtHttpsSOuvrent) {
  struct TCas {
    std::u16string_view Lien;
    bool Ouvert;
  } const KCas[] = {
      {u"http://exemple.test/page", true},
      {u"HTTPS://exemple.test/", true},
      {u"file:///tmp/http://exemple.test", false},
      {u"file:///usr/bin/xterm", false},
      {u"mailto:http:a@exemple.test", false},
      {u"javascript:alert('http:')", false},
      {u"http:sans-hote", false},
      {u"pas une url http: du tout", false},
  };
  for (const TCas& c : KCas) {
    Ouverts.clear();
    EXPECT_EQ(Cadre->OuvrirLien(UString(c.Lien)), c.Ouvert) << VersUtf8(c.Lien);
    EXPECT_EQ(Ouverts.size(), c.Ouvert ? 1u : 0u) << VersUtf8(c.Lien);
  }
  // A link followed in the page goes the same way.
  Ouverts.clear();
  Cadre->Editeur()->anchorClicked(QUrl("https://exemple.test/aide"));
  Cadre->Editeur()->anchorClicked(QUrl("file:///etc/http:"));
  ASSERT_EQ(Ouverts.size(), 1u);
  EXPECT_EQ(Ouverts[0], u"https://exemple.test/aide");
}

TEST_F(CadreEditeur, UnePageNeChargeAucunFichierQuElleNomme) {
  QTemporaryDir LDossier;
  ASSERT_TRUE(LDossier.isValid());
  QFile LFichier(LDossier.filePath("secret.html"));
  ASSERT_TRUE(LFichier.open(QIODevice::WriteOnly));
  LFichier.write("<p>secret</p>");
  LFichier.close();
  const QUrl LUrl = QUrl::fromLocalFile(LFichier.fileName());
  EXPECT_FALSE(Cadre->Editeur()->loadResource(QTextDocument::ImageResource, LUrl).isValid());
  EXPECT_FALSE(Cadre->Editeur()->loadResource(QTextDocument::HtmlResource, LUrl).isValid());
}

TEST_F(CadreEditeur, FichierRTFDuDossierDesPages) {
  QTemporaryDir LDossier;
  ASSERT_TRUE(LDossier.isValid());
  QFile LPage(LDossier.filePath("accueil.html"));
  ASSERT_TRUE(LPage.open(QIODevice::WriteOnly));
  LPage.write("<p>Bienvenue</p>");
  LPage.close();
  // Without a pages folder (the default) nothing is loaded.
  Cadre->SetFichierRTF(u"accueil");
  EXPECT_TRUE(Cadre->FichierRTF().empty());
  TCvSkinCadreEditeur::SetDossierPages(DepuisQString(LDossier.path()));
  Cadre->SetFichierRTF(u"accueil");
  EXPECT_EQ(Cadre->FichierRTF(), u"accueil");
  EXPECT_TRUE(Cadre->Editeur()->toPlainText().contains("Bienvenue"));
  // A name with no page is cleared and loads nothing.
  Cadre->SetFichierRTF(u"absente");
  EXPECT_TRUE(Cadre->FichierRTF().empty());
  EXPECT_TRUE(Cadre->Editeur()->toPlainText().contains("Bienvenue"));
  // Names that are not plain are refused; the name there was stays.
  Cadre->SetFichierRTF(u"accueil");
  for (std::u16string_view n : {u"../accueil", u"sous/accueil", u"/tmp/accueil", u"..", u"a\\b"}) {
    EXPECT_THROW(Cadre->SetFichierRTF(n), EArgumentException) << VersUtf8(n);
    EXPECT_EQ(Cadre->FichierRTF(), u"accueil");
  }
}

}  // namespace
}  // namespace tessaron
