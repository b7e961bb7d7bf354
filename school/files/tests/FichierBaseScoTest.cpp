// A school base file written and read through its container with the
// school's current layout: the exact header, the back-patched section
// counts, the round trip of the parameter blocks, the data and two
// commands, the base name cut to its field, a data section that no stored
// form reads kept and written back byte for byte, a base read from a
// stream emptied once the header is read, and a datum that asks for more
// than its section holds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "database/LectureEcritureCommandesModifications.h"
#include "database/NetBase.h"
#include "essais/ConteneurEssai.h"
#include "essais/DossierEssai.h"
#include "essais/Octets.h"
#include "essais/SectionsEssai.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/ParametresBaseNebrix.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/files/ListeNetFormatterClassSco.h"
#include "school/files/NetFichierParametresNebrix.h"
#include "school/files/tests/FichierBaseScoEssai.h"

namespace tessaron {
namespace test_fichier_base_sco {

using essai::Chaine;
using essai::Entier;
using essai::Octets;
using essai::operator+;
using ::testing::HasSubstr;

using fichier_base_sco::TCote;
using fichier_base_sco::TNetBaseFichierEssai;
using FichierBaseSco = fichier_base_sco::FichierBaseScoEssai;

int32_t Entier32(const std::string& s, size_t p) {
  return static_cast<int32_t>(uint32_t(uint8_t(s[p])) | uint32_t(uint8_t(s[p + 1])) << 8 |
                              uint32_t(uint8_t(s[p + 2])) << 16 |
                              uint32_t(uint8_t(s[p + 3])) << 24);
}

// Walks the sections after the header (at APosition): "PARAM", then "DATA"
// and "CMD" sections, each count covering exactly its content; the names of
// the data sections, "CMD" for each command. Fails the test on any gap.
std::vector<std::string> Sections(const std::string& s, size_t APosition) {
  std::vector<std::string> r;
  auto LireChaine = [&](size_t& p) {
    const int32_t n = Entier32(s, p);
    std::string t = s.substr(p + 4, static_cast<size_t>(n));
    p += 4 + static_cast<size_t>(n);
    return t;
  };
  size_t p = APosition;
  EXPECT_EQ(LireChaine(p), "PARAM");
  p += 4 + static_cast<size_t>(Entier32(s, p));
  while (p < s.size()) {
    const std::string LEtiquette = LireChaine(p);
    if (LEtiquette == "DATA") {
      r.push_back(LireChaine(p));
      LireChaine(p);
    } else {
      EXPECT_EQ(LEtiquette, "CMD");
      r.push_back("CMD");
    }
    const int32_t n = Entier32(s, p);
    EXPECT_GE(n, 0);
    p += 4 + static_cast<size_t>(n);
  }
  EXPECT_EQ(p, s.size());
  return r;
}

TEST_F(FichierBaseSco, EnteteSectionsEtRelecture) {
  {
    TCote w({u"T1", u"T2"});
    w.Base->SetIdentifiantBase(u"Collège Ferry");
    w.Base->SetDrapeauLibre(true);
    w.Base->Table(u"T1")->FArticles = {{1, u"un"}, {2, u"deux"}};
    w.Base->Table(u"T2")->FArticles = {{7, u"sept"}};
    Ecrire(w);
    // Two parameter changes appended as commands.
    for (const char16_t* LIndicatif : {u"+33", u"+99"}) {
      auto c = Nouveau<TCommandeModificationParametreBase>(
          w.Base->Donnee, u"CTCT", _TParametresContact::NoIndicatifTelephonique,
          TypeTableauParametres{CreerParametreString(LIndicatif, u"AIndicatifTelephonique")});
      TypeCommandeSerialisee s;
      w.Base->GetLectureEcritureCommandes()->SerialiserCommande(c.get(), s);
      IPtr<IErreur> e;
      w.Conteneur()->EcrireCommandes({s}, e);
      ASSERT_FALSE(e);
    }
    w.Conteneur()->Fermer();
  }
  const std::string LFichier = Lire("base.kiv");
  Octets LBase(48);
  const int32_t LNombre = 3;  // "PARAMBASE", T1, T2
  std::memcpy(LBase.data(), &LNombre, 4);
  LBase[4] = 1;
  const std::string LNom = "Coll\xE8ge Ferry";
  LBase[8] = static_cast<uint8_t>(LNom.size());
  std::memcpy(LBase.data() + 9, LNom.data(), LNom.size());
  const Octets LAttendu = Octets{0x53, 0x16, 0x01, 0x03} + Entier(1) + Entier(4) + Entier(24) +
                          Entier(0) + Entier(5) + Entier(0) + LBase;
  ASSERT_GE(LFichier.size(), LAttendu.size());
  EXPECT_EQ(Octets(LFichier.begin(), LFichier.begin() + static_cast<ptrdiff_t>(LAttendu.size())),
            LAttendu);
  EXPECT_EQ(Sections(LFichier, LAttendu.size()),
            (std::vector<std::string>{"PARAMBASE", "T1", "T2", "CMD", "CMD"}));

  TCote r({u"T1", u"T2"});
  ASSERT_EQ(Lire(r), "");
  EXPECT_EQ(r.Base->Table(u"T1")->FArticles,
            (std::vector<std::pair<int32_t, UString>>{{1, u"un"}, {2, u"deux"}}));
  EXPECT_EQ(r.Base->Table(u"T2")->FArticles,
            (std::vector<std::pair<int32_t, UString>>{{7, u"sept"}}));
  EXPECT_EQ(r.Base->GetIdentifiantBase(), u"Collège Ferry");
  EXPECT_TRUE(r.Base->GetDrapeauLibre());
  // The commands were replayed in order.
  EXPECT_EQ(r.Sco->ParametresContact()->GetIndicatifTelephonique(), u"+99");
}

TEST_F(FichierBaseSco, NomDeBaseCoupeA38Caracteres) {
  TCote w({});
  w.Base->SetIdentifiantBase(UString(50, u'a'));
  Ecrire(w);
  const std::string LFichier = Lire("base.kiv");
  const size_t LIdentifiant = 4 + 4 + 20 + 8;
  EXPECT_EQ(uint8_t(LFichier[LIdentifiant]), 38);
  EXPECT_EQ(LFichier.substr(LIdentifiant + 1, 39), std::string(38, 'a') + '\0');
  TCote r({});
  ASSERT_EQ(Lire(r), "");
  EXPECT_EQ(r.Base->GetIdentifiantBase(), UString(38, u'a'));
}

TEST_F(FichierBaseSco, SectionSansFormeConserveeOctetPourOctet) {
  {
    TCote w({u"T1", u"SANSFORME", u"T2"});
    w.Base->Table(u"T1")->FArticles = {{1, u"un"}};
    w.Base->Table(u"SANSFORME")->FArticles = {{5, u"gardé"}, {6, u"tel quel"}};
    w.Base->Table(u"T2")->FArticles = {{2, u"deux"}};
    Ecrire(w, "avant.kiv");
  }
  TCote r({u"T1", u"T2"}, {u"SANSFORME"});
  ASSERT_EQ(Lire(r, "avant.kiv"), "");
  auto* LConservee = dynamic_cast<TNetDonneeConservee*>(r.Base->GetNetDonneeParNom(u"SANSFORME"));
  ASSERT_NE(LConservee, nullptr);
  EXPECT_EQ(LConservee->GetNomClasse(), u"TNetDonneeEssai");
  Ecrire(r, "apres.kiv");
  // The same header and the same data sections, the kept one in its place
  // (the parameters hold the file's name and the time of the write).
  const std::string LAvant = Lire("avant.kiv"), LApres = Lire("apres.kiv");
  const std::string LData("\x04\0\0\0DATA", 8);
  EXPECT_EQ(LApres.substr(0, 76), LAvant.substr(0, 76));
  ASSERT_NE(LAvant.find(LData), std::string::npos);
  EXPECT_EQ(LApres.substr(LApres.find(LData)), LAvant.substr(LAvant.find(LData)));
  EXPECT_EQ(Sections(LApres, 76), (std::vector<std::string>{"PARAMBASE", "T1", "SANSFORME", "T2"}));

  // Read again into the same base: the kept datum takes the new bytes.
  ASSERT_EQ(Lire(r, "apres.kiv"), "");
  EXPECT_EQ(r.Base->GetNetDonneeParNom(u"SANSFORME"), LConservee);

  // A base that keeps nothing warns and goes on.
  TCote s({u"T1", u"T2"});
  EXPECT_THAT(Lire(s, "avant.kiv"),
              HasSubstr("La netdonnee SANSFORME est écrite dans le fichier mais n'est plus connue "
                        "(peut-être normal)"));
  EXPECT_EQ(s.Base->Table(u"T2")->FArticles,
            (std::vector<std::pair<int32_t, UString>>{{2, u"deux"}}));
}

TEST_F(FichierBaseSco, UneAutreVersionRefaitLesDonneesAvantDeLesLire) {
  {
    TCote w({u"T1"});
    w.Base->Table(u"T1")->FArticles = {{3, u"trois"}};
    Ecrire(w);
  }
  // A base of a later program: the header's version rebuilds its stored
  // data, which the sections then fill.
  TCote r({u"T1"});
  r.Base->Programme = {24, 0, 6, 0};
  r.Base->SetVersion({24, 0, 6, 0}, true);
  r.Base->Table(u"T1")->FArticles = {{9, u"avant"}};
  ASSERT_EQ(Lire(r), "");
  EXPECT_EQ(r.Base->GetVersionFichier(), (TypeVersion{24, 0, 5, 0}));
  EXPECT_EQ(r.Base->Table(u"T1")->FArticles,
            (std::vector<std::pair<int32_t, UString>>{{3, u"trois"}}));
}

// Read from a stream (state 11, with or without state 12), the base is
// emptied once, after the header gave it the file's version and before the
// parameters are read; a base read from its file is not.
TEST_F(FichierBaseSco, UneBaseLueDepuisUnFluxEstVideeApresLEntete) {
  {
    TCote w({u"T1"});
    w.Sco->ParametresContact()->SetIndicatifTelephonique(u"+262");
    w.Base->Table(u"T1")->FArticles = {{3, u"trois"}};
    Ecrire(w);
  }
  struct Cas {
    const char* Nom;
    std::vector<int32_t> Etats;
    size_t Vidages;
  };
  const Cas LCas[] = {
      {"file", {}, 0},
      {"partial stream", {EtatsNetBase::LectureFlux}, 1},
      {"whole stream", {EtatsNetBase::LectureFlux, EtatsNetBase::FluxBaseComplete}, 1},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TCote r({u"T1"});
    r.Base->Programme = {24, 0, 6, 0};
    r.Base->SetVersion({24, 0, 6, 0}, true);
    r.Sco->ParametresContact()->SetIndicatifTelephonique(u"+1");
    for (int32_t e : c.Etats) r.Base->AjouterEtat(e);
    ASSERT_EQ(Lire(r), "");
    ASSERT_EQ(r.Base->Vidages.size(), c.Vidages);
    if (c.Vidages) {
      EXPECT_EQ(r.Base->Vidages[0], (TypeVersion{24, 0, 5, 0}));
    }
    // The parameters are the file's, read after the emptying.
    EXPECT_EQ(r.Sco->ParametresContact()->GetIndicatifTelephonique(), u"+262");
    EXPECT_EQ(r.Base->Table(u"T1")->FArticles,
              (std::vector<std::pair<int32_t, UString>>{{3, u"trois"}}));
  }
}

// A datum reads through its section alone: one whose count announces more
// articles than its section holds reads nothing of the next section, and
// the read fails on the section's size.
TEST_F(FichierBaseSco, UneDonneeNeLitRienAuDelaDeSaSection) {
  {
    TCote w({u"T1", u"T2"});
    w.Base->Table(u"T1")->FArticles = {{1, u"un"}, {2, u"deux"}};
    w.Base->Table(u"T2")->FArticles = {{7, u"sept"}};
    Ecrire(w);
  }
  // T1's article count, first of its content, says 3.
  std::string LFichier = Lire("base.kiv");
  const std::string LT1 =
      std::string("\x02\0\0\0T1", 6) + std::string("\x0F\0\0\0TNetDonneeEssai", 19);
  const size_t p = LFichier.find(LT1);
  ASSERT_NE(p, std::string::npos);
  ASSERT_EQ(LFichier[p + LT1.size() + 4], '\x02');
  LFichier[p + LT1.size() + 4] = '\x03';
  Ecrire("base.kiv", LFichier);

  TCote r({u"T1", u"T2"});
  EXPECT_THAT(Lire(r), HasSubstr("Différence de taille écrite et lue de la netdonnee T1"));
  EXPECT_EQ(r.Base->Table(u"T1")->FArticles,
            (std::vector<std::pair<int32_t, UString>>{{1, u"un"}, {2, u"deux"}}));
}

TEST_F(FichierBaseSco, LaTailleDUneSectionQuiEchoueResteEcrite) {
  TCote w({u"T1"});
  w.Base->Table(u"T1")->FArticles = {{1, u"un"}, {2, u"deux"}};
  w.Base->Table(u"T1")->FExceptionEcriture = true;
  TMemoryStream LFlux;
  auto LDestination = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  TNetFormatterPossede f = ClasseNetFormatter<TNetFormatterSco22>()->CreerSur(LDestination.get());
  IPtr<IErreur> e;
  EXPECT_THROW(f->EcrireNetDonnee(w.Base->Table(u"T1"), e), Exception);
  const std::string s(LFlux.Octets().begin(), LFlux.Octets().end());
  // "DATA", "T1", the class, then the count of what was written before the failure.
  const size_t LTaille = 8 + 6 + 4 + std::string("TNetDonneeEssai").size();
  ASSERT_GE(s.size(), LTaille + 4);
  EXPECT_EQ(static_cast<size_t>(Entier32(s, LTaille)), s.size() - LTaille - 4);
  EXPECT_GT(s.size(), LTaille + 4);
}

}  // namespace test_fichier_base_sco
}  // namespace tessaron
