// What a closed base file says about itself: the check of the base of origin
// named by a card; the throw-away base of a utility at the first free rank,
// the current rank given back in every case; the card and the identifier
// read from a file or from the first base of an archive, no extracted file
// left behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

#include "essais/Textes.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "school/base/CarteIdentiteSco.h"
#include "school/files/UtilitaireParametresBase.h"
#include "school/files/tests/ArchiveBaseEssai.h"
#include "school/files/tests/BaseAuxiliaireEssai.h"

namespace tessaron {
namespace utilitaire_parametres_base_test {

using essai::S;

TEST(UtilitaireParametresBase, VerifierNomBaseOriginal) {
  const UString LAvecNom =
      u"<?xml version=\"1.0\" "
      u"encoding=\"UTF-8\"?><CARTEIDENTITE><VERSION>NEBRIX20</VERSION><NBMATIERES>3</NBMATIERES>"
      u"<NOMBASEORIGINAL>Lycée Hugo</NOMBASEORIGINAL></CARTEIDENTITE>";
  const UString LSansNom =
      u"<?xml version=\"1.0\" "
      u"encoding=\"UTF-8\"?><CARTEIDENTITE><VERSION>NEBRIX20</VERSION><NBMATIERES>3</NBMATIERES>"
      u"</CARTEIDENTITE>";
  const struct {
    const char* Cas;
    UString Carte, Nom;
    bool Attendu;
  } LCas[] = {
      {"no name of origin: any name", LSansNom, u"Autre", true},
      {"same name", LAvecNom, u"Lycée Hugo", true},
      {"other letter cases", LAvecNom, u"LYCÉE hugo", true},
      {"longer name beginning with it", LAvecNom, u"Lycée Hugo 2", false},
      {"another name", LAvecNom, u"Collège", false},
      {"no card", u"", u"Collège", true},
      {"no name asked", LAvecNom, u"", true},
      {"a card that does not read names none", u"<pas une carte", u"Collège", true},
  };
  for (const auto& c : LCas) EXPECT_EQ(VerifierNomBaseOriginal(c.Carte, c.Nom), c.Attendu) << c.Cas;
}

// A utility whose card is a fixed text.
class TUtilitaireEssai : public TUtilitaireParametresBase {
 public:
  using TUtilitaireParametresBase::TUtilitaireParametresBase;
  UString GetStrCarteIdentite() override { return u"carte"; }
};

class UtilitaireParametres : public essai::BaseAuxiliaireEssai {
 protected:
  // True when the rank stack holds nothing more: popping changes nothing.
  static bool PileRangsVide() {
    const int32_t LAvant = GetRangBaseCourante();
    SetRangBaseCourante(-77);
    DepilerRangBaseCourante();
    const bool r = GetRangBaseCourante() == -77;
    SetRangBaseCourante(LAvant);
    return r;
  }
};

TEST_F(UtilitaireParametres, RangLibreEtRangCourantRendu) {
  // Without another base, rank 0 stays for the base in service.
  {
    TUtilitaireEssai u(CheminU("x.kiv"), nullptr);
    EXPECT_EQ(u.RangBase(), 1);
  }
  for (int32_t r : {0, 1, 2}) FListe->CreerBase(r, nullptr);
  SetRangBaseCourante(2);
  {
    TUtilitaireEssai u(CheminU("x.kiv"), nullptr);
    EXPECT_EQ(u.RangBase(), 3);
    EXPECT_EQ(GetRangBaseCourante(), 3);
    EXPECT_EQ(FListe->GetNetBase(3), u.NetBase());
    {
      TUtilitaireEssai v(CheminU("y.kiv"), FInstanciateur);
      EXPECT_EQ(v.RangBase(), 4);
      EXPECT_EQ(GetRangBaseCourante(), 4);
    }
    EXPECT_EQ(GetRangBaseCourante(), 3);
    EXPECT_FALSE(FListe->BaseExiste(4));
  }
  EXPECT_EQ(GetRangBaseCourante(), 2);
  EXPECT_FALSE(FListe->BaseExiste(3));
  EXPECT_TRUE(FListe->BaseExiste(2));
  EXPECT_TRUE(PileRangsVide());
}

// An exception thrown while utilities live, or by the creation of one,
// gives every rank back.
TEST_F(UtilitaireParametres, ExceptionsRendentLeRang) {
  SetRangBaseCourante(5);
  try {
    TUtilitaireEssai u(CheminU("x.kiv"), nullptr);
    // Rank 0 free, rank 1 taken: the next one above 0.
    TUtilitaireEssai v(CheminU("y.kiv"), nullptr);
    EXPECT_EQ(v.RangBase(), 2);
    throw std::runtime_error("arrêt");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(GetRangBaseCourante(), 5);
  EXPECT_EQ(FListe->PremierRangLibre(-1), 0);

  // An instanciator that makes no base: the list refuses the rank.
  struct TSansBase : essai::TInstanciateurAuxiliaireEssai {
    void Instancier(uint32_t, TBaseXi*& x, IPtr<TNetBase>& n) override {
      x = nullptr;
      n = nullptr;
    }
  };
  EXPECT_THROW({ TUtilitaireEssai u(CheminU("x.kiv"), Nouveau<TSansBase>()); }, EInvalidOperation);
  EXPECT_EQ(GetRangBaseCourante(), 5);
  EXPECT_FALSE(FListe->BaseExiste(1));
  EXPECT_TRUE(PileRangsVide());

  // Without list.
  FInscriptions.Retirer(IListeNetBases::IID);
  EXPECT_THROW({ TUtilitaireEssai u(CheminU("x.kiv"), nullptr); }, EInvalidOperation);
  EXPECT_EQ(GetRangBaseCourante(), 5);
  EXPECT_TRUE(PileRangsVide());
}

TEST_F(UtilitaireParametres, CarteDUnFichier) {
  const UString LFichier = EcrireBase("Lycée Hugo.kiv", 321);
  {
    TUtilitaireParametresBaseSco u(LFichier, nullptr);
    const UString LCarte = u.GetCarteIdentite();
    EXPECT_NE(LCarte.find(u"<NOMBASEORIGINAL>Lycée Hugo</NOMBASEORIGINAL>"), UString::npos)
        << S(LCarte);
    // Only the parameters: the base is not loaded and its file stays read-only.
    EXPECT_FALSE(FListe->BaseChargee(u.RangBase()));
    EXPECT_EQ(u.NetBase()->GetModeOuverture(), GOF_LectureSeule);
    EXPECT_EQ(u.GetIdentificateurBase(), 321u);
  }

  const struct {
    const char* Cas;
    UString Nom;
    bool Attendu;
  } LCas[] = {
      {"same name", u"Lycée Hugo", true},
      {"other letter cases", u"LYCÉE HUGO", true},
      {"longer name", u"Lycée Hugo 2", false},
  };
  for (const auto& c : LCas) {
    UString LCarte;
    EXPECT_EQ(LireEtVerifierCarteIdentite(LFichier, LCarte, c.Nom, nullptr), c.Attendu) << c.Cas;
    EXPECT_NE(LCarte.find(u"<CARTEIDENTITE>"), UString::npos) << c.Cas;
  }

  auto LCarte = Nouveau<TCarteIdentiteBaseSco>();
  UString LTexte = u"avant";
  LireCarteIdentiteBase(LFichier, *LCarte, LTexte, FInstanciateur);
  EXPECT_EQ(S(LCarte->NOMBASEORIGINAL), "Lycée Hugo");
  EXPECT_NE(LTexte.find(u"<CARTEIDENTITE>"), UString::npos);
  EXPECT_EQ(FListe->PremierRangLibre(-1), 0);
  EXPECT_EQ(GetRangBaseCourante(), 0);
}

// A missing file, a file that is no base and an empty file give an empty
// card, false and no base left in the list.
TEST_F(UtilitaireParametres, FichierIllisible) {
  Ecrire("texte.kiv", "ceci n'est pas une base");
  Ecrire("vide.kiv", "");
  for (const char* n : {"absent.kiv", "texte.kiv", "vide.kiv"}) {
    SCOPED_TRACE(n);
    UString LCarte = u"avant";
    EXPECT_FALSE(LireEtVerifierCarteIdentite(CheminU(n), LCarte, u"", nullptr));
    EXPECT_TRUE(LCarte.empty());
    auto c = Nouveau<TCarteIdentiteBaseSco>();
    c->NOMBASEORIGINAL = u"inchangé";
    LCarte = u"avant";
    LireCarteIdentiteBase(CheminU(n), *c, LCarte, nullptr);
    EXPECT_TRUE(LCarte.empty());
    EXPECT_EQ(S(c->NOMBASEORIGINAL), "inchangé");
    EXPECT_EQ(FListe->PremierRangLibre(-1), 0);
    EXPECT_EQ(GetRangBaseCourante(), 0);
  }
}

// An extension of this process alone: the temporary folder is shared with
// the other processes of the user.
std::string ExtensionEssai() {
  return ".kiv" + std::to_string(::getpid());
}

std::set<std::string> FichiersTemporaires() {
  std::set<std::string> r;
  for (const auto& e : std::filesystem::directory_iterator(VersUtf8(RepertoireTemporairePrive())))
    if (e.path().extension() == ExtensionEssai()) r.insert(e.path().filename().string());
  return r;
}

TEST_F(UtilitaireParametres, CarteDUneArchive) {
  const std::string x = ExtensionEssai();
  EcrireBase("Premier.kiv", 1);
  EcrireBase("Second.kiv", 2);
  essai::EcrireArchiveBase(Chemin("deux.zip"), {{"lisez.txt", "l", 0},
                                                {"d/Premier" + x, Lire("Premier.kiv"), 0},
                                                {"Second" + x, Lire("Second.kiv"), 0}});
  essai::EcrireArchiveBase(Chemin("sans.zip"), {{"lisez.txt", "l", 0}});
  essai::EcrireArchiveBase(Chemin("illisible.zip"), {{"b" + x, "pas une base", 0}});
  Ecrire("pas.zip", "PK pas une archive");
  const UString LExtension = DepuisUtf8(x);
  const std::set<std::string> LAvant = FichiersTemporaires();

  UString LCarte;
  EXPECT_TRUE(LireEtVerifierCarteIdentiteDansArchive(CheminU("deux.zip"), LExtension, LCarte,
                                                     u"premier", nullptr));
  EXPECT_NE(LCarte.find(u"<NOMBASEORIGINAL>Premier</NOMBASEORIGINAL>"), UString::npos) << S(LCarte);
  EXPECT_FALSE(LireEtVerifierCarteIdentiteDansArchive(CheminU("deux.zip"), LExtension, LCarte,
                                                      u"Second", nullptr));
  auto c = Nouveau<TCarteIdentiteBaseSco>();
  LireCarteIdentiteBaseDansArchive(CheminU("deux.zip"), LExtension, *c, LCarte, FInstanciateur);
  EXPECT_EQ(S(c->NOMBASEORIGINAL), "Premier");

  for (const char* n : {"sans.zip", "illisible.zip", "pas.zip", "absente.zip"}) {
    SCOPED_TRACE(n);
    LCarte = u"avant";
    EXPECT_FALSE(
        LireEtVerifierCarteIdentiteDansArchive(CheminU(n), LExtension, LCarte, u"", nullptr));
    EXPECT_TRUE(LCarte.empty());
    LCarte = u"avant";
    LireCarteIdentiteBaseDansArchive(CheminU(n), LExtension, *c, LCarte, nullptr);
    EXPECT_TRUE(LCarte.empty());
  }
  EXPECT_EQ(FichiersTemporaires(), LAvant);
  EXPECT_EQ(FListe->PremierRangLibre(-1), 0);
  EXPECT_EQ(GetRangBaseCourante(), 0);
}

TEST_F(UtilitaireParametres, IdentificateurParLInstanciateurAuxiliaire) {
  const UString LFichier = EcrireBase("base.kiv", 4242);
  Ecrire("texte.kiv", "ceci n'est pas une base");
  // No provider on the list: refused.
  EXPECT_THROW(LireIdentificateurBase(LFichier), EInvalidOperation);
  ASSERT_TRUE(AttacherFournisseur());
  EXPECT_EQ(LireIdentificateurBase(LFichier), 4242u);
  EXPECT_EQ(LireIdentificateurBase(CheminU("texte.kiv")), 0u);
  EXPECT_EQ(LireIdentificateurBase(CheminU("absent.kiv")), 0u);
  // A fresh instanciator for each reading.
  EXPECT_EQ(FFournisseur->Appels, 3);
  EXPECT_EQ(FListe->PremierRangLibre(-1), 0);
  EXPECT_EQ(GetRangBaseCourante(), 0);
}

}  // namespace utilitaire_parametres_base_test
}  // namespace tessaron
