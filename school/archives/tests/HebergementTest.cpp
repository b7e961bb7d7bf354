// The hosting files (six archives of the base in service, the empty ones
// deleted, "already there" only when all six are) and the archives of old
// versions: a descriptor rebuilt from the entry names, refused for two
// identifiers or one that is not a number, and the base restored from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "essais/DossierEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/CompresseurLibZip.h"
#include "school/archives/CompresseurArchive.h"
#include "school/archives/ExtracteurArchive.h"
#include "school/archives/Hebergement.h"
#include "school/archives/tests/ArchivesEssai.h"
#include "school/base/ConfigurationFichierExterne.h"

namespace tessaron {
namespace hebergement_test {
namespace {

using essai::TEntreeZipEssai;

class Hebergement : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    Info = Nouveau<essai::TInformationArchivesEssai>(CheminU("src/"), TypeVersion{7, 1, 3});
    FInscriptions.Ajouter(IInformationApplication::IID, Info);
    FInscriptions.Ajouter(IJournauxEvenements::IID, Journaux);
    FInscriptions.Ajouter(IContexteArchivesServeur::IID, Contexte);
    Ecrire("src/bases/Lycee.kiv", "contenu de la base");
    std::filesystem::create_directories(Chemin("out"));
  }
  std::string Sous(uint32_t AGenre) const {
    return VersUtf8(TConfigurationFichierExterneSCO::SousRepertoire(AGenre, 42));
  }
  std::vector<std::string> Sortie() const {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(Chemin("out")))
      r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  }
  IPtr<TTraitementGenerationFichiersHebergement> Traitement() {
    return Nouveau<TTraitementGenerationFichiersHebergement>(CheminU("src/bases/Lycee.kiv"), 42);
  }

  IPtr<essai::TInformationArchivesEssai> Info;
  IPtr<essai::TJournauxArchivesEssai> Journaux = Nouveau<essai::TJournauxArchivesEssai>();
  IPtr<essai::TContexteArchivesEssai> Contexte = Nouveau<essai::TContexteArchivesEssai>();
  TInscriptionExtensions FInscriptions;
};

// The root attributes of an archive's descriptor.
std::map<UString, UString> Racine(const UString& AFichier) {
  TDecompresseurLibZip z;
  z.Ouvrir(AFichier);
  TDocumentXML d;
  d.ChargerOctets(z.LireEntree(z.Entrees().size() - 1));
  std::map<UString, UString> r;
  for (const char16_t* a : {u"NumeroHebergement", u"IdentificateurBase"})
    if (d.DocumentElement().AAttribut(a)) r[a] = d.DocumentElement().Attribut(a);
  return r;
}

// Photos and sent letters but no documents: the three empty files go, each
// detail counts the entries; the base file carries the hosting number.
TEST_F(Hebergement, FichiersVidesSupprimesEtDetails) {
  Ecrire("src/" + Sous(GFEX_Photo) + "/ELEVES/1.jpg", "a");
  Ecrire("src/" + Sous(GFEX_Photo) + "/ENSEIGNANTS/2.jpg", "b");
  Ecrire("src/" + Sous(GFEX_CourrierArchive) + "/x.pdf", "c");
  TArrayDetailFichierGenereH d;
  EXPECT_EQ(Traitement()->GenererFichiers(CheminU("out"), u"H-17", false, d, nullptr), SRG_OK);
  EXPECT_EQ(Sortie(), (std::vector<std::string>{"Lycee.HQRV", "Lycee_Courriers.HCourriers",
                                                "Lycee_Photos.HPhotos"}));
  const std::pair<const char16_t*, int32_t> LAttendus[] = {
      {u"Lycee_Photos.HPhotos", 2},
      {u"Lycee_Courriers.HCourriers", 1},
      {u"Lycee_Documents joints.HDocJoints", 0},
      {u"Lycee_Documents joints établissement.HDocJointEtablissement", 0},
      {u"Lycee_Documents joints élève.HDocJointEleve", 0}};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(d[i].NomFichier, LAttendus[i].first);
    EXPECT_EQ(d[i].NombreElements, LAttendus[i].second) << i;
  }
  EXPECT_EQ(Racine(CheminU("out/Lycee.HQRV")),
            (std::map<UString, UString>{{u"NumeroHebergement", u"H-17"}}));
  EXPECT_EQ(Racine(CheminU("out/Lycee_Photos.HPhotos")),
            (std::map<UString, UString>{{u"IdentificateurBase", u"42"}}));
}

TEST_F(Hebergement, SansAucunePhotoLeFichierDeBaseSeul) {
  TArrayDetailFichierGenereH d;
  EXPECT_EQ(Traitement()->GenererFichiers(CheminU("out"), u"1", true, d, nullptr), SRG_OK);
  EXPECT_EQ(Sortie(), std::vector<std::string>{"Lycee.HQRV"});
  EXPECT_EQ(d[0].NombreElements, 0);
}

// Without overwriting: "already there" only when all six exist; one
// missing and all six are built again.
TEST_F(Hebergement, SansEcraserSeulementSiLesSixExistent) {
  Ecrire("src/" + Sous(GFEX_Photo) + "/ELEVES/1.jpg", "a");
  for (uint32_t g :
       {GFEX_CourrierArchive, GFEX_DocumentJoint, GFEX_DocJointEtablissement, GFEX_DocJointEleve})
    Ecrire("src/" + Sous(g) + "/1.pdf", "a");
  TArrayDetailFichierGenereH d;
  ASSERT_EQ(Traitement()->GenererFichiers(CheminU("out"), u"1", false, d, nullptr), SRG_OK);
  ASSERT_EQ(Sortie().size(), 6u);
  Ecrire("out/Lycee.HQRV", "ancien");
  EXPECT_EQ(Traitement()->GenererFichiers(CheminU("out"), u"1", false, d, nullptr),
            SRG_FichiersExistants);
  EXPECT_EQ(Lire("out/Lycee.HQRV"), "ancien");
  std::filesystem::remove(Chemin("out/Lycee_Courriers.HCourriers"));
  EXPECT_EQ(Traitement()->GenererFichiers(CheminU("out"), u"1", false, d, nullptr), SRG_OK);
  EXPECT_EQ(Sortie().size(), 6u);
  EXPECT_NE(Lire("out/Lycee.HQRV"), "ancien");
}

// A build that fails (the output folder is a file) reaches the caller.
TEST_F(Hebergement, EchecTransmis) {
  Ecrire("fichier", "x");
  TArrayDetailFichierGenereH d;
  EXPECT_THROW(Traitement()->GenererFichiers(CheminU("fichier"), u"1", true, d, nullptr),
               std::exception);
}

// --- Old archives

struct CasAncienne {
  const char* Nom;
  std::vector<UString> Entrees;
  bool Lisible;
  std::string Descriptif;  // the root's children, attributes in order
};

std::string Enfants(const TNoeudXML& ANoeud) {
  std::string r;
  for (TNoeudXML n = ANoeud.PremierFils(); n; n = n.FrereSuivant()) {
    if (n.TypeNoeud() != ELEMENT_NODE) continue;
    r += "<" + VersUtf8(n.Nom());
    for (const char16_t* a : {u"Emplacement", u"Identificateur"})
      if (n.AAttribut(a)) r += " " + VersUtf8(a) + "=" + VersUtf8(n.Attribut(a));
    r += Enfants(n) + ">";
  }
  return r;
}

TEST(DescriptifAncienneArchive, DepuisLesNomsDesEntrees) {
  const std::vector<CasAncienne> LCas = {
      {"tout",
       {u"Lycee.KIV", u"PHOTO\\12\\ELEVES\\1.jpg", u"PHOTO/12/PERSONNEL/2.jpg", u"Courrier\\a.rtf",
        u"Archive\\12\\b.pdf", u"DocJoint\\12\\x\\c.pdf", u"DocJointEtablissement\\12\\d.pdf",
        u"InternetCategorie\\12\\e.htm", u"autre\\f.txt"},
       true,
       "<Base Emplacement=Lycee Identificateur=12><Photos<Eleve Emplacement=PHOTO\\12\\ELEVES>"
       "<Personnel Emplacement=PHOTO\\12\\PERSONNEL>><Courriers Emplacement=Courrier>"
       "<Archives Emplacement=Archive\\12><DocJoints Emplacement=DocJoint\\12>"
       "<DocJointEtablissement Emplacement=DocJointEtablissement\\12>"
       "<InternetCategorie Emplacement=InternetCategorie\\12>"},
      {"base seule, dans un dossier",
       {u"sauv/Lycee.kiv"},
       true,
       "<Base Emplacement=Lycee Identificateur=>"},
      {"deux identifiants",
       {u"Lycee.kiv", u"PHOTO\\12\\ELEVES\\1.jpg", u"Archive\\13\\b.pdf"},
       false,
       ""},
      {"identifiant qui n'est pas un nombre", {u"Lycee.kiv", u"Archive\\..\\b.pdf"}, false, ""},
      {"identifiant hors 32 bits", {u"Lycee.kiv", u"Archive\\4294967296\\b.pdf"}, false, ""},
      {"sans fichier de base", {u"PHOTO\\12\\ELEVES\\1.jpg"}, false, ""},
      {"aucune entrée", {}, false, ""},
  };
  for (const CasAncienne& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TConstructeurDescriptifAncienneBaseCompactee b(u".kiv");
    TDocumentXML d;
    EXPECT_EQ(b.ConstruireDepuisNoms(c.Entrees, d), c.Lisible);
    if (!c.Lisible) {
      EXPECT_FALSE(d.DocumentElement());
      continue;
    }
    EXPECT_EQ(d.DocumentElement().Nom(), u"InfosArchive");
    EXPECT_EQ(Enfants(d.DocumentElement()), c.Descriptif);
  }
}

// An old archive restored under a new name: the base and its photos, the
// staff folder of the first layout moved.
TEST_F(Hebergement, ExtraireBaseDepuisUneAncienneArchive) {
  Ecrire("vieille.zip", essai::ZipEssai({{"Lycee.kiv", "ancienne base"},
                                         {"PHOTO/12/PERSONNEL/3.jpg", "staff"},
                                         {"PHOTO/12/ELEVES/4.jpg", "pupil"}}));
  UString LNom = u"Nouveau";
  EXPECT_TRUE(ExtraireBaseDepuisArchive(CheminU("vieille.zip"), CheminU("dest"), LNom, u".kiv"));
  EXPECT_EQ(LNom, u"Nouveau");
  EXPECT_EQ(Lire("dest/Nouveau.kiv"), "ancienne base");
  const std::string LPhotos =
      VersUtf8(TConfigurationFichierExterneSCO::RepertoireRacinePrincipal(GFEX_Photo));
  EXPECT_TRUE(std::filesystem::exists(LPhotos + "/PHOTO/12/PERSONNELS/3.jpg"));
  EXPECT_TRUE(std::filesystem::exists(LPhotos + "/PHOTO/12/ELEVES/4.jpg"));

  // Two identifiers: not read as an old archive, so nothing reaches the
  // kinds' folders; the extractor's fallback keeps every entry below the
  // destination.
  Ecrire(
      "deux.zip",
      essai::ZipEssai({{"Lycee.kiv", "b"}, {"PHOTO/21/ELEVES/4.jpg", "p"}, {"Archive/22/x", "x"}}));
  UString LAutre;
  ExtraireBaseDepuisArchive(CheminU("deux.zip"), CheminU("dest2"), LAutre, u".kiv");
  EXPECT_FALSE(std::filesystem::exists(LPhotos + "/PHOTO/21"));
  EXPECT_EQ(Lire("dest2/PHOTO/21/ELEVES/4.jpg"), "p");
}

}  // namespace
}  // namespace hebergement_test
}  // namespace tessaron
