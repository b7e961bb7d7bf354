// The walk of the table export over fillers of the tests' own (order, the
// private tables, the context, the failures and what the caller receives),
// the flows read back by xmllint and dbfread, and the encrypted export file:
// its content deciphered and unzipped, the previous file kept as ".BAK", and
// every failure, injected at each file call, leaving both as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <pugixml.hpp>

#include "essais/DossierEssai.h"
#include "essais/OutilsExternesEssai.h"
#include "essais/SystemeFichiersEssai.h"
#include "essais/ZipEssai.h"
#include "foundation/noyau/Base64.h"
#include "foundation/systeme/Chiffrement.h"
#include "foundation/systeme/CvPath.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/engine/AssociationCardinalString.h"
#include "school/exchange/ExportTables.h"
#include "school/exchange/FichierDBase.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"

namespace tessaron {
namespace {

// What the fillers saw, in order.
std::vector<std::string> GVus;

void RemplirMatiere(IExportTable& t, const TContexteExportTables& c) {
  GVus.push_back("MATIERE debut=" + std::to_string(c.DebutJourneeEnMinutes) +
                 " groupe7=" + VersUtf8(c.NomsGroupes->GetValeur(7)) +
                 " privees=" + std::to_string(c.AvecTablesPrivees) + " etab=" +
                 std::to_string(c.NumeroEtablissement) + " date=" + std::to_string(c.DateExport));
  auto LCode = t.AjouterChampChaine(u"CODE", 6, u"le code");
  auto LNb = t.AjouterChampNumerique(u"NB", 5, u"", 1);
  t.Commencer();
  for (const char16_t* s : {u"MAT&1", u"Géo"}) {
    t.NouvelArticle();
    LCode->AffecterValeur(s, true);
    LNb->AffecterValeur(2.5);
    t.EcrireArticle();
  }
}
void RemplirVide(IExportTable& t, const TContexteExportTables&) {
  GVus.push_back("VIDE");
  t.AjouterChampBooleen(u"ACTIF", 1, u"");
  t.Commencer();
}
void RemplirMutuelle(IExportTable& t, const TContexteExportTables&) {
  GVus.push_back("MUTUELLE");
  auto n = t.AjouterChampChaine(u"NOM", 10, u"");
  t.Commencer();
  t.NouvelArticle();
  n->AffecterValeur(u"M1", false);
  t.EcrireArticle();
}
void RemplirEchecDBase(IExportTable&, const TContexteExportTables&) {
  throw EDBError(u"champ refusé");
}
void RemplirEchecAutre(IExportTable&, const TContexteExportTables&) {
  throw EConvertError(u"autre");
}

const std::vector<TTableExportee> KTablesEssai = {
    {"MATIERE", RemplirMatiere, false},
    {"MUTUELLE", RemplirMutuelle, true},
    {"VIDE", RemplirVide, false},
};

void PreparationEssai(TBaseXiSco*, uint32_t AEtablissement, TAssociationCardinalString& AGroupes,
                      bool AFiltre) {
  GVus.push_back("preparation " + std::to_string(AEtablissement) + " " + std::to_string(AFiltre));
  AGroupes.SetValeur(7, u"ABC");
}

class ExportTables : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    GVus.clear();
    TypeLibelleHoraire h;
    B->XiLibelleHoraire()->ValeursParDefaut(h);
    h.PlaceDansJour = 0;
    h.PositionPlage = H_Debut;
    h.Horaire = (8 * 60 + 30) / 1440.0;
    B->XiLibelleHoraire()->CreerArticle(h);
  }
  void TearDown() override {
    TFluxCrypteExport::SetGenerateurClesEssai(nullptr);
    DossierEssai::TearDown();
  }
  IPtr<ICollectionFluxImportExport> Exporter(const std::vector<TTableExportee>& ATables,
                                             TypeSocleEntPartenaire APartenaire, uint8_t AFormat) {
    IPtr<ICollectionFluxImportExport> c;
    ExporterTables(ATables, PreparationEssai, &*B, true, 3, c, FCauses, APartenaire, AFormat,
                   46000.0);
    return c;
  }
  static std::vector<std::string> Noms(ICollectionFluxImportExport& c) {
    std::vector<std::string> r;
    for (const auto& f : c.GetEnumerator()) r.push_back(VersUtf8(f->GetNom()));
    return r;
  }
  void EcrireFlux(const IPtr<IFluxImportExport>& f) {
    auto* m = dynamic_cast<TMemoryStream*>(f->GetStream());
    ASSERT_TRUE(m);
    Ecrire(VersUtf8(f->GetNom()), std::string(m->Octets().begin(), m->Octets().end()));
  }
  TBaseScoEssai B;
  TypeCausesNonExportationCours FCauses;
};

TEST_F(ExportTables, OrdreTablesPriveesEtContexte) {
  struct TCas {
    TypeSocleEntPartenaire Partenaire;
    bool Privees;
  } LCas[] = {{TSEP_Aucun, true}, {TSEP_MALVERO, true}, {TSEP_CORVA, false}, {TSEP_RENNES, false}};
  for (const TCas& c : LCas) {
    GVus.clear();
    const auto LCollection = Exporter(KTablesEssai, c.Partenaire, 1);
    ASSERT_TRUE(LCollection);
    const std::string p = c.Privees ? "1" : "0";
    EXPECT_EQ(GVus, (c.Privees ? std::vector<std::string>{"preparation 3 1",
                                                          "MATIERE debut=510 groupe7=ABC privees=1 "
                                                          "etab=3 date=46000.000000",
                                                          "MUTUELLE", "VIDE"}
                               : std::vector<std::string>{"preparation 3 1",
                                                          "MATIERE debut=510 groupe7=ABC privees=0 "
                                                          "etab=3 date=46000.000000",
                                                          "VIDE"}))
        << int(c.Partenaire);
    EXPECT_EQ(
        Noms(*LCollection),
        (c.Privees ? std::vector<std::string>{"KIV_MATIERE.XML", "KIV_MUTUELLE.XML", "KIV_VIDE.XML"}
                   : std::vector<std::string>{"KIV_MATIERE.XML", "KIV_VIDE.XML"}));
  }
}

TEST_F(ExportTables, FluxLusParXmllintEtDbfread) {
  for (uint8_t LFormat : {uint8_t(1), uint8_t(0)}) {
    const auto LCollection = Exporter(KTablesEssai, TSEP_Aucun, LFormat);
    ASSERT_TRUE(LCollection);
    for (const auto& f : LCollection->GetEnumerator()) {
      EcrireFlux(f);
      const std::string n = Chemin(VersUtf8(f->GetNom()));
      if (LFormat == 1) {
        EXPECT_EQ(essai::LancerOutil({"xmllint", "--noout", n}, Chemin()).Code, 0) << n;
      } else {
        const auto r = essai::LancerOutil(
            {"/usr/bin/python3", "-c",
             "import sys, dbfread\n"
             "for r in dbfread.DBF(sys.argv[1], encoding='cp850'): print(list(r.values()))\n",
             n},
            Chemin());
        EXPECT_EQ(r.Code, 0) << n;
        if (f->GetNom() == u"KIV_MATIERE.DBF") {
          EXPECT_EQ(r.Sortie, "['MAT&1', 2.5]\n['Géo', 2.5]\n");
        }
      }
    }
    const auto m = LCollection->Chercher(LFormat == 1 ? u"KIV_MATIERE.XML" : u"KIV_MATIERE.DBF");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->GetDescription(),
              u"MATIERE; Nom; Genre; Description\r\n; CODE; Chaîne de Caractère; le code\r\n; "
              u"NB; Numérique; \r\n");
  }
  const std::string x = Lire("KIV_MATIERE.XML");
  EXPECT_NE(x.find("<KIV_MATIERE numero=\"2\">\r\n<CODE>G\xC3\xA9o</CODE>\r\n<NB>2.5</NB>"),
            std::string::npos)
      << x;
}

TEST_F(ExportTables, EchecsNommentLaTableEtNeRendentRien) {
  struct TCas {
    const char* Nom;
    TRemplisseurTableExportee Remplir;
    std::function<void(const std::function<void()>&)> Verifier;
  } LCas[] = {
      {"SANSREMPLISSEUR", nullptr,
       [](const std::function<void()>& f) {
         try {
           f();
           ADD_FAILURE() << "no error";
         } catch (const EInvalidOperation& e) {
           EXPECT_NE(e.Message().find(u"KIV_SANSREMPLISSEUR"), UString::npos);
         }
       }},
      {"DBASE", RemplirEchecDBase,
       [](const std::function<void()>& f) {
         try {
           f();
           ADD_FAILURE() << "no error";
         } catch (const EDBError& e) {
           EXPECT_EQ(e.Message(), u"Echec de l'export de la table KIV_DBASE : champ refusé");
         }
       }},
      {"AUTRE", RemplirEchecAutre,
       [](const std::function<void()>& f) { EXPECT_THROW(f(), EConvertError); }},
  };
  for (const TCas& c : LCas) {
    GVus.clear();
    std::vector<TTableExportee> t = KTablesEssai;
    t.insert(t.begin() + 1, TTableExportee{c.Nom, c.Remplir, false});
    IPtr<ICollectionFluxImportExport> LCollection = Nouveau<TCollectionFluxImportExport>();
    c.Verifier([&] {
      ExporterTables(t, PreparationEssai, &*B, false, 0, LCollection, FCauses, TSEP_Aucun, 1, 0);
    });
    EXPECT_FALSE(LCollection) << c.Nom;
    // Nothing after the failing table was filled.
    EXPECT_EQ(GVus.back().substr(0, 7), "MATIERE") << c.Nom;
  }
}

// The production of the export file, with a fixed content key.
class FichierExport : public ExportTables {
 protected:
  void SetUp() override {
    ExportTables::SetUp();
    TFluxCrypteExport::SetGenerateurClesEssai([](TGUID& k, TGUID& v) {
      uint8_t o[16];
      for (int i = 0; i < 16; ++i) o[i] = uint8_t(i);
      k = TGUID::DepuisOctets(o);
      for (int i = 0; i < 16; ++i) o[i] = uint8_t(0xA0 + i);
      v = TGUID::DepuisOctets(o);
    });
  }
  static std::string Clair(const char* ABase64) {
    auto b = DecoderBase64(ABase64);
    if (!b) return "(illisible)";
    uint8_t o[16];
    for (int i = 0; i < 16; ++i) o[i] = uint8_t(i);
    TChiffreurAES128 c(TGUID::DepuisOctets(o), CRYPT_MODE_CBC);
    for (int i = 0; i < 16; ++i) o[i] = uint8_t(0xA0 + i);
    c.SetVecteurInitialisation(TGUID::DepuisOctets(o));
    auto r = c.Dechiffrer(*b);
    return std::string(r.begin(), r.end());
  }
  uint32_t Etablissement(const char16_t* ANom, const char16_t* ARNE, const char16_t* ACodePostal) {
    TypeCoordonnees co;
    B->XiCoordonnees()->ValeursParDefaut(co);
    co.CodePostal = ACodePostal;
    TypeEtablissement e;
    B->XiEtablissement()->ValeursParDefaut(e);
    e.Nom = ANom;
    e.NumeroRNE = ARNE;
    e.NumeroCoordonnees = FRefs.Creer(B->XiCoordonnees(), co);
    return FRefs.Creer(B->XiEtablissement(), e);
  }
  TReferencesRequisesEssai FRefs;
};

TEST_F(FichierExport, ContenuDechiffreDezippeEtAncienEnBak) {
  const uint32_t a = Etablissement(u"Lycée A", u"0350001A", u"35000");
  const uint32_t b = Etablissement(u"Collège B", u"0350002B", u"35200");
  const auto LCollection = Exporter(KTablesEssai, TSEP_Aucun, 1);
  Ecrire("sortie/export.xml", "ancien");
  Ecrire("sortie/export.xml.BAK", "vieux");
  ProduireFichierExport(&*B, *LCollection, CheminU("sortie/export.xml"), {}, {b, 999, a});
  EXPECT_EQ(Lire("sortie/export.xml.BAK"), "ancien");
  EXPECT_EQ(essai::LancerOutil({"xmllint", "--noout", Chemin("sortie/export.xml")}, Chemin()).Code,
            0);
  std::vector<std::string> LFichiers;
  for (const auto& e : std::filesystem::directory_iterator(Chemin("sortie")))
    LFichiers.push_back(e.path().filename().string());
  std::sort(LFichiers.begin(), LFichiers.end());
  EXPECT_EQ(LFichiers, (std::vector<std::string>{"export.xml", "export.xml.BAK"}));

  pugi::xml_document d;
  ASSERT_TRUE(d.load_file(Chemin("sortie/export.xml").c_str()));
  const pugi::xml_node r = d.child("EXPORT_CORVALIS");
  EXPECT_EQ(Clair(r.child_value("RNE")), "0350002B;0350001A");
  EXPECT_EQ(Clair(r.child_value("NOMETABLISSEMENT")), "Collège B;Lycée A");
  EXPECT_EQ(Clair(r.child_value("CODEPOSTALVILLE")), "35200;35000");
  Ecrire("rendu.zip", Clair(r.child_value("CONTENU")));
  const auto t = essai::LancerOutil({"unzip", "-t", Chemin("rendu.zip")}, Chemin());
  EXPECT_EQ(t.Code, 0) << t.Sortie;
  const size_t p1 = t.Sortie.find("KIV_MATIERE.XML"), p2 = t.Sortie.find("KIV_MUTUELLE.XML"),
               p3 = t.Sortie.find("KIV_VIDE.XML");
  EXPECT_TRUE(p1 < p2 && p2 < p3 && p3 != std::string::npos) << t.Sortie;
  const auto z = essai::EntreesZip(Chemin("rendu.zip"));
  auto* m = dynamic_cast<TMemoryStream*>(LCollection->Chercher(u"KIV_MATIERE.XML")->GetStream());
  EXPECT_EQ(z.at("KIV_MATIERE.XML"), std::string(m->Octets().begin(), m->Octets().end()));

  // Without a previous file, no ".BAK" appears.
  ProduireFichierExport(&*B, *LCollection, CheminU("seul.xml"), {}, {});
  EXPECT_TRUE(Existe("seul.xml"));
  EXPECT_FALSE(Existe("seul.xml.BAK"));
}

TEST_F(FichierExport, ConteneurRefuseNeToucheAucunFichier) {
  const auto LCollection = Exporter(KTablesEssai, TSEP_Aucun, 1);
  Ecrire("sortie/export.xml", "ancien");
  Ecrire("sortie/export.xml.BAK", "vieux");
  TypeInfosDestinataireExport LMauvais;  // a key of zeros
  LMauvais.Nom = u"X";
  EXPECT_THROW(
      ProduireFichierExport(&*B, *LCollection, CheminU("sortie/export.xml"), {LMauvais}, {}),
      Exception);
  EXPECT_EQ(Lire("sortie/export.xml"), "ancien");
  EXPECT_EQ(Lire("sortie/export.xml.BAK"), "vieux");
  EXPECT_THROW(CheminFichierExport(CheminU("sortie"), u"../ailleurs.xml"), ECheminRefuse);
  EXPECT_EQ(CheminFichierExport(CheminU("sortie"), u"export.xml"), CheminU("sortie/export.xml"));
}

// Each file call failing in turn: the previous file and its ".BAK" stay as
// they were and nothing else is left; without failure both move on. After a
// cut the previous content survives as the file or as its ".BAK".
TEST_F(FichierExport, PannesLaissentLAncienEtSonBak) {
  const auto LCollection = Exporter(KTablesEssai, TSEP_Aucun, 1);
  // The key store is read once before the walk, so that every run makes
  // the same calls.
  ProduireFichierExport(&*B, *LCollection, CheminU("chaud.xml"), {}, {});
  std::filesystem::create_directories(Chemin("pannes"));
  essai::TSystemeFichiersEssai LSysteme(Chemin("pannes"));
  essai::ParcourirPannes(
      LSysteme,
      [&] {
        Ecrire("pannes/export.xml", "ancien");
        Ecrire("pannes/export.xml.BAK", "vieux");
      },
      [&] {
        return essai::Reussit([&] {
          ProduireFichierExport(&*B, *LCollection, CheminU("pannes/export.xml"), {}, {});
        });
      },
      [&](const essai::TPanne& p, bool AReussi) {
        const std::string f = Existe("pannes/export.xml") ? Lire("pannes/export.xml") : "";
        const std::string k = Existe("pannes/export.xml.BAK") ? Lire("pannes/export.xml.BAK") : "";
        if (p.Coupure()) {
          EXPECT_TRUE(f == "ancien" || k == "ancien");
          return;
        }
        std::vector<std::string> LFichiers;
        for (const auto& e : std::filesystem::directory_iterator(Chemin("pannes"))) {
          const std::string n = e.path().filename().string();
          // The older ".BAK", set aside, stays when its removal fails.
          if (AReussi && p.Description.starts_with("unlink") && n.ends_with(".tmp.BAK")) continue;
          LFichiers.push_back(n);
        }
        std::sort(LFichiers.begin(), LFichiers.end());
        EXPECT_EQ(LFichiers, (std::vector<std::string>{"export.xml", "export.xml.BAK"}));
        if (f.substr(0, 5) == "<?xml") {
          EXPECT_EQ(k, "ancien");
        } else {
          EXPECT_FALSE(AReussi);
          EXPECT_EQ(f, "ancien");
          EXPECT_EQ(k, "vieux");
        }
      });
}

}  // namespace
}  // namespace tessaron
