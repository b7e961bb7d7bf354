// The photo location's named photos (next-year preparation): each person's
// photo under a safe lower-case name built from the names, reduced when over
// 40,960 bytes, a missing file left out; the nomenclature texts both ways;
// the tags of one kind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <tuple>

#include "essais/DossierEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/CompresseurLibZip.h"
#include "foundation/systeme/Image.h"
#include "school/archives/CompresseurArchive.h"
#include "school/archives/ConstructeurArchive.h"
#include "school/archives/EmplacementPhotos.h"
#include "school/archives/ExtracteurArchive.h"
#include "school/archives/tests/ArchivesEssai.h"
#include "school/base/ConfigurationFichierExterne.h"
#include "school/base/ServiceFichierExterne.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ConfigurationFichierExterneEssai.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "school/model/people/TablesScoPersonnels.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "service/application/tests/BaseServiceEssai.h"

namespace tessaron {
namespace emplacement_photos_test {
namespace {

// Checks how the photo location names, reduces, describes, tags and restores the photos of people.
// The fixture ties together a base in memory, whose photo rows hold relative paths, and a photo
// folder on disk that those paths resolve to. Professeur fills both sides and Construire turns
// them into an archive, returned as a map from entry name to bytes. The tests on tags and
// restoration start instead from a zip written by hand, to control the descriptor's attributes.
// Two plain tests at the end cover the nomenclature texts and the cleaning of a file name.
class PhotosNommees : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    Info = Nouveau<essai::TInformationArchivesEssai>(CheminU("src/"), TypeVersion{7, 1, 3});
    FInscriptions.Ajouter(IInformationApplication::IID, Info);
    FInscriptions.Ajouter(IJournauxEvenements::IID, Journaux);
    FInscriptions.Ajouter(IContexteArchivesServeur::IID, Contexte);
    Racine = VersUtf8(TConfigurationFichierExterneSCO::RepertoireRacinePrincipal(GFEX_Photo));
    // Resolves a photo row to Racine/PHOTO/42 followed by its relative path, which is where
    // Professeur writes the file.
    Base->XiFichierExterne()->SetInstanciateur(
        Nouveau<essai::TInstanciateurConfigurationFichierExterneEssai>(
            DepuisUtf8(Racine),
            std::vector<essai::TGenreFichierExterneEssai>{{GFEX_Photo, u"PHOTO/42"}}));
  }
  // A teacher whose photo row names "ENSEIGNANTS\<n>.jpg", written with
  // AContenu unless empty.
  // Without AAvecLigne the teacher names no photo row (a base older than
  // 22.0.0.0).
  uint32_t Professeur(const UString& ANom, const UString& APrenom,
                      const std::vector<uint8_t>& AContenu, bool AAvecLigne = true) {
    // Creates a row of default values in whichever table it is given, taking the record type from
    // the table itself, and returns the row's number.
    auto Ligne = [&](auto* ATable) {
      typename std::remove_pointer_t<decltype(ATable)>::TypeEnregistrement r;
      ATable->ValeursParDefaut(r);
      return ATable->CreerArticle(r);
    };
    // The rows that a teacher must refer to are created once per test and shared by its teachers.
    if (!FReferences) {
      FReferences = true;
      FAuthentifiant = Ligne(Base->XiAuthentifiant());
      FAutorisation = Ligne(Base->XiAutorisationProfesseur());
      FContraintes = Ligne(Base->XiContraintesProfesseur());
      FMatiere = Ligne(Base->XiMatiere());
      FStatut = Ligne(Base->XiStatut());
    }
    TypeProfesseur p;
    Base->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = ANom;
    p.Prenom = APrenom;
    // The three references may name the same row; the tests do not look at them.
    p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = p.NumeroAuthentifiantTulvanex =
        FAuthentifiant;
    p.NumeroAutorisation = FAutorisation;
    p.NumeroContraintes = FContraintes;
    p.NumeroMatierePref = FMatiere;
    p.NumeroStatut = FStatut;
    // Created first without a photo, because the photo's file name contains the number given here:
    // teacher 5 gets "ENSEIGNANTS\5.jpg".
    const uint32_t n = Base->XiProfesseur()->CreerArticle(p);
    TypeFichierExterne f;
    f.Genre = GFEX_Photo;
    f.CheminRelatif = u"ENSEIGNANTS\\" + DepuisUtf8(std::to_string(n)) + u".jpg";
    // Read again before the change, so that what the table may have set at creation is not
    // overwritten with old values.
    p = Base->XiProfesseur()->Article(n);
    // The row is created even when AContenu is empty, which gives a photo known to the base but
    // missing on disk.
    if (AAvecLigne) p.NumeroFichierExternePhoto = Base->XiFichierExterne()->CreerArticle(f);
    Base->XiProfesseur()->Modifier(n, p);
    if (!AContenu.empty()) {
      const std::string LFichier = Racine + "/PHOTO/42/ENSEIGNANTS/" + std::to_string(n) + ".jpg";
      std::filesystem::create_directories(std::filesystem::path(LFichier).parent_path());
      // The stream is a temporary, closed at the end of the statement, so the bytes are on disk
      // before a build reads them.
      std::ofstream(LFichier, std::ios::binary)
          .write(reinterpret_cast<const char*>(AContenu.data()), std::streamsize(AContenu.size()));
    }
    return n;
  }
  // The entries of the archive built with named photos, with their bytes.
  std::map<std::string, std::string> Construire() {
    auto p = TEmplacementAArchiver_Photos::Create(42);
    // Asks for entries named after people; the names come from the base, so the location needs the
    // base given on the next line.
    p->SetNommees(true);
    p->SetBaseXiSco(&*Base);
    TConstructeurArchive c;
    c.AjouterEmplacement(std::move(p));
    std::filesystem::create_directories(Chemin("out"));
    c.LancerConstruction(CheminU("out/p.zip"));
    TDecompresseurLibZip z;
    z.Ouvrir(CheminU("out/p.zip"));
    // A map sorts by name, so the order of the entries in the archive is not checked here.
    std::map<std::string, std::string> r;
    for (size_t i = 0; i < z.Entrees().size(); ++i)
      r[VersUtf8(z.Entrees()[i].Nom)] = z.LireEntree(i);
    return r;
  }

  std::string Racine;
  TBaseScoEssai Base;
  bool FReferences = false;
  uint32_t FAuthentifiant = 0, FAutorisation = 0, FContraintes = 0, FMatiere = 0, FStatut = 0;
  IPtr<essai::TInformationArchivesEssai> Info;
  IPtr<essai::TJournauxArchivesEssai> Journaux = Nouveau<essai::TJournauxArchivesEssai>();
  IPtr<essai::TContexteArchivesEssai> Contexte = Nouveau<essai::TContexteArchivesEssai>();
  TInscriptionExtensions FInscriptions;
};

// Noise: a JPEG of many bytes for its size.
std::vector<uint8_t> JpegBruit(int32_t ALargeur, int32_t AHauteur) {
  TImageRVB r;
  r.Largeur = ALargeur;
  r.Hauteur = AHauteur;
  // Widened before multiplying, to keep the product out of 32-bit arithmetic; 400 by 300 takes
  // 360,000 bytes.
  r.Pixels.resize(size_t(ALargeur) * size_t(AHauteur) * 3);
  uint32_t x = 7;
  // A linear congruential generator whose unsigned overflow is well defined. The high byte is kept
  // because the low bits repeat quickly. The fixed start makes the same image at each run.
  for (uint8_t& o : r.Pixels) o = uint8_t((x = x * 1103515245u + 12345u) >> 24);
  return EncoderJPEG(r, 95);
}

TEST_F(PhotosNommees, ReduitesAuDelaDe40960OctetsEtNommeesSansDanger) {
  // Well over 40,960 bytes, so this one must be reduced.
  std::vector<uint8_t> LGrande = JpegBruit(400, 300);
  ASSERT_GT(LGrande.size(), 50000u);
  std::vector<uint8_t> LLimite = JpegBruit(60, 40);
  ASSERT_LT(LLimite.size(), 40960u);
  // The padding follows the JPEG's end marker, so the image stays decodable while the size is
  // exactly the limit.
  LLimite.resize(40960, 0);  // trailing bytes after the image: still exactly at the limit
  Professeur(u"DURAND", u"Léa", LGrande);
  Professeur(u"MARTIN", u"Paul", LLimite);
  // Has a photo row but no file, so no entry is expected and the build must still succeed.
  Professeur(u"ABSENT", u"Photo", {});
  // Expected as ".._.._etc.a_b_c.jpg": lower case, each "/" and "\" replaced by "_", so the entry
  // stays in its folder.
  Professeur(u"../../ETC", u"a/b\\c", LLimite);
  // The name "..", the delimiter ".", an empty first name and ".jpg" give four dots before "jpg".
  Professeur(u"..", u"", LLimite);  // "....jpg": a file of the folder like any other

  const auto LEntrees = Construire();
  std::vector<std::string> LNoms;
  for (const auto& [n, c] : LEntrees) LNoms.push_back(n);
  EXPECT_EQ(LNoms, (std::vector<std::string>{"ContenuArchive.xml", "PHOTO/42/ENSEIGNANTS/....jpg",
                                             "PHOTO/42/ENSEIGNANTS/.._.._etc.a_b_c.jpg",
                                             "PHOTO/42/ENSEIGNANTS/durand.léa.jpg",
                                             "PHOTO/42/ENSEIGNANTS/martin.paul.jpg"}));
  // 40,960 bytes is not over the limit: the file goes in byte for byte, padding included, without
  // being encoded again.
  EXPECT_EQ(LEntrees.at("PHOTO/42/ENSEIGNANTS/martin.paul.jpg"),
            std::string(LLimite.begin(), LLimite.end()));
  const std::string& LReduite = LEntrees.at("PHOTO/42/ENSEIGNANTS/durand.léa.jpg");
  EXPECT_LE(LReduite.size(), 40960u);
  const TImageRVB i =
      DecoderJPEG(reinterpret_cast<const uint8_t*>(LReduite.data()), LReduite.size());
  // The source is 400 wide, so this proves that the image was scaled and not merely compressed
  // harder. Its height of 300 already fits.
  EXPECT_LE(i.Largeur, 233);
  EXPECT_LE(i.Hauteur, 300);

  TDocumentXML d;
  d.ChargerOctets(LEntrees.at("ContenuArchive.xml"));
  const TNoeudXML p = SelectionnerNoeud(d.DocumentElement(), u"Photos");
  ASSERT_TRUE(p);
  // The delimiter tells a reader of the archive how to split the file names, and the nomenclature
  // below gives the order of the parts.
  EXPECT_EQ(p.Attribut(u"Delimiteur"), u".");
  const TNoeudXML e = SelectionnerNoeud(p, u"Professeur");
  ASSERT_TRUE(e);
  EXPECT_EQ(e.Attribut(u"Emplacement"), u"PHOTO\\42\\ENSEIGNANTS");
  EXPECT_EQ(e.Attribut(u"Nomenclature"), u"Nom;Prenom");
  // No pupil has a photo here, and a kind without photos gets no element.
  EXPECT_FALSE(SelectionnerNoeud(p, u"Eleve"));
}

// A staff member's photo is named after him in the staff folder.
TEST_F(PhotosNommees, PhotosDuPersonnelNommees) {
  const std::vector<uint8_t> LPhoto = JpegBruit(60, 40);
  // A teacher beside the staff member, with the same bytes, to check that each goes to the folder
  // of his own kind.
  Professeur(u"DURAND", u"Léa", LPhoto);
  TypeAuthentifiant a;
  Base->XiAuthentifiant()->ValeursParDefaut(a);
  TypePersonnel m;
  Base->XiPersonnel()->ValeursParDefaut(m);
  m.Nom = u"GIRARD";
  m.Prenom = u"Anne";
  m.NumeroAuthentifiant = Base->XiAuthentifiant()->CreerArticle(a);
  m.NumeroAuthentifiantENT = Base->XiAuthentifiant()->CreerArticle(a);
  TypeFichierExterne f;
  f.Genre = GFEX_Photo;
  // The stored name is free: the entry is named after the person, so "1.jpg" must not appear in
  // the archive.
  f.CheminRelatif = u"PERSONNELS\\1.jpg";
  m.NumeroFichierExternePhoto = Base->XiFichierExterne()->CreerArticle(f);
  Base->XiPersonnel()->CreerArticle(m);
  const std::string LFichier = Racine + "/PHOTO/42/PERSONNELS/1.jpg";
  std::filesystem::create_directories(std::filesystem::path(LFichier).parent_path());
  std::ofstream(LFichier, std::ios::binary)
      .write(reinterpret_cast<const char*>(LPhoto.data()), std::streamsize(LPhoto.size()));

  const auto LEntrees = Construire();
  // An assertion that stops the test, because at() below would throw on a missing key.
  ASSERT_EQ(LEntrees.count("PHOTO/42/PERSONNELS/girard.anne.jpg"), 1u);
  // The small image is under the limit, so its bytes must be unchanged.
  EXPECT_EQ(LEntrees.at("PHOTO/42/PERSONNELS/girard.anne.jpg"),
            std::string(LPhoto.begin(), LPhoto.end()));
  EXPECT_EQ(LEntrees.count("PHOTO/42/ENSEIGNANTS/durand.léa.jpg"), 1u);
}

// Tagging one kind reads back its nomenclature and the delimiter; another
// kind's location reads nothing.
TEST_F(PhotosNommees, MiseTagsLitLaNomenclatureDuGenre) {
  // The photo's name uses "." while the descriptor says "_", which shows that the delimiter is
  // read from the descriptor and not guessed from the names. The mixed case of the nomenclature
  // must not matter.
  Ecrire("t.zip",
         essai::ZipEssai(
             {{"PHOTO/42/ENSEIGNANTS/jean.dupont.jpg", "j"},
              {"ContenuArchive.xml",
               "<?xml version=\"1.0\"?><InfosArchive><Photos Version=\"2\" Delimiteur=\"_\">"
               "<Professeur Emplacement=\"PHOTO\\42\\ENSEIGNANTS\" Nomenclature=\"prenom;NOM\"/>"
               "</Photos></InfosArchive>"}}));
  // The descriptor has an element for teachers alone. For pupils the delimiter therefore stays
  // empty and the mode is the default, name then first names.
  for (const auto& [LGenre, LDelimiteur, LMode] :
       {std::tuple{GI_Professeur, u"_", MFP_PrenomsPuisNom},
        std::tuple{GI_Eleve, u"", MFP_NomPuisPrenoms}}) {
    SCOPED_TRACE(int(LGenre));
    // Opened here and lent to the extractor by pointer; it is declared first so that it outlives
    // it.
    TCvAbUnZipper z;
    z.OuvrirFichier(CheminU("t.zip"));
    TExtracteurArchiveAnneePrecedente x(&z);
    auto p = TEmplacementAArchiver_Photos::CreateForMiseTags(LGenre);
    // Kept before the move: the extractor then owns the location, and this pointer is valid as
    // long as x lives.
    const TEmplacementAArchiver_Photos* LPhotos = p.get();
    x.AjouterEmplacement(std::move(p));
    x.MiseTags(false);
    EXPECT_EQ(LPhotos->ResultatsMiseTags().DelimiteurFichier, LDelimiteur);
    EXPECT_EQ(LPhotos->ResultatsMiseTags().Nomenclature, LMode);
  }
}

// Restoring the first layout with conversion asked: the restored photo of a
// teacher without a photo row gets one (the converter of bases older than
// 22.0.0.0); a second-layout archive converts nothing.
TEST_F(PhotosNommees, PremiereDispositionConvertieApresRestauration) {
  // The conversion creates rows through the base's services, so the base needs a transaction
  // object, a list of proxies and the external file service before the extraction.
  TListeProxiesServicesInvocables LListe;
  IPtr<base_service_essai::TBaseTransServiceEssai> LTrans =
      Nouveau<base_service_essai::TBaseTransServiceEssai>(&*Base);
  TSetupBaseXi::SetBaseTrans(&*Base, LTrans.get());
  TSetupBaseXi::SetListeProxies(&*Base, &LListe);
  IPtr<TServiceFichierExterne> LService =
      Nouveau<TServiceFichierExterne>(&LListe, &*Base, Base->XiFichierExterne(), nullptr);
  // No file and no photo row: the reference starts at 0, the state that the conversion looks for.
  const uint32_t n = Professeur(u"DUPONT", u"Jean", {}, false);
  const std::string LEntree = "PHOTO/42/ENSEIGNANTS/" + std::to_string(n) + ".jpg";
  // The second layout must go first. It has to leave the teacher without a row, whereas the first
  // layout creates one that would still be there in a later pass.
  for (const bool LPremiere : {false, true}) {
    SCOPED_TRACE(LPremiere);
    // The two archives differ only by the Version attribute; its absence marks the first layout.
    Ecrire("r.zip",
           essai::ZipEssai({{LEntree, "photo"},
                            {"ContenuArchive.xml",
                             std::string("<?xml version=\"1.0\"?><InfosArchive><Photos") +
                                 (LPremiere ? "" : " Version=\"2\"") +
                                 "><Professeur Emplacement=\"PHOTO\\42\\ENSEIGNANTS\"/></Photos>"
                                 "</InfosArchive>"}}));
    TExtracteurArchiveAnneePrecedente x;
    auto p = TEmplacementAArchiver_Photos::CreateForExtraction();
    // Asked for in both passes, so the layout alone decides whether anything is converted.
    p->SetConversionFichierExterne(true);
    p->SetBaseXiSco(&*Base);
    x.AjouterEmplacement(std::move(p));
    x.Extraire(CheminU("r.zip"));
    EXPECT_TRUE(std::filesystem::exists(Racine + "/" + LEntree));
    const uint32_t LLigne = Base->XiProfesseur()->Article(n).NumeroFichierExternePhoto;
    // A number other than 0 means that a row was created, which is expected for the first layout
    // only.
    EXPECT_EQ(LLigne != 0, LPremiere);
    if (LLigne) {
      // The new row stores the path below the base's photo folder, with a backslash: "PHOTO/42/"
      // is not part of it.
      EXPECT_EQ(Base->XiFichierExterne()->Article(LLigne).CheminRelatif,
                u"ENSEIGNANTS\\" + DepuisUtf8(std::to_string(n)) + u".jpg");
    }
  }
  // The service and the list are local while the base belongs to the fixture and lives longer, so
  // the service is released, the list emptied and the base's pointers cleared before this function
  // ends.
  LService = nullptr;
  LListe.Vider();
  TSetupBaseXi::SetListeProxies(&*Base, nullptr);
  TSetupBaseXi::SetBaseTrans(&*Base, nullptr);
}

TEST(NomenclaturePhotos, TextesDansLesDeuxSens) {
  // Not one text per mode: the two modes that begin with the first name share "Prenom;Nom", and
  // the mode with name then first first name alone gives an empty text. Such a mode does not come
  // back from its text.
  const std::pair<TypeModeNomFichierPhoto, const char16_t*> LTextes[] = {
      {MFP_NumeroNational, u"NumeroNational"},
      {MFP_NomPuisPrenoms, u"Nom;Prenom"},
      {MFP_NomPuisQuePremierPrenom, u""},
      {MFP_PrenomsPuisNom, u"Prenom;Nom"},
      {MFP_Que1erPrenomPuisNom, u"Prenom;Nom"}};
  for (const auto& [m, t] : LTextes) EXPECT_EQ(TexteNomenclaturePhotos(m), t) << int(m);
  // Reading ignores case, and an empty or unknown text falls back to name then first names, so old
  // or foreign descriptors still give a usable mode.
  const std::pair<const char16_t*, TypeModeNomFichierPhoto> LLus[] = {
      {u"numeronational", MFP_NumeroNational},
      {u"PRENOM;NOM", MFP_PrenomsPuisNom},
      {u"Nom;Prenom", MFP_NomPuisPrenoms},
      {u"", MFP_NomPuisPrenoms},
      {u"autre", MFP_NomPuisPrenoms}};
  for (const auto& [t, m] : LLus) EXPECT_EQ(ModeNomenclaturePhotos(t), m) << VersUtf8(t);
}

TEST(NomFichierPhotoSur, UnSeulComposant) {
  // Separators, the colon and control characters each become one "_", so the length is kept:
  // "../x.jpg" gives ".._x.jpg". A name made only of dots would designate a folder or nothing
  // useful, and gives an empty result.
  const std::pair<const char16_t*, const char16_t*> LCas[] = {
      {u"dupont.jean.jpg", u"dupont.jean.jpg"},
      {u"../x.jpg", u".._x.jpg"},
      {u"a\\b/c:d.jpg", u"a_b_c_d.jpg"},
      {u"tab\tnl\n.jpg", u"tab_nl_.jpg"},
      {u"..", u""},
      {u"...", u""},
      {u"", u""}};
  for (const auto& [n, a] : LCas) EXPECT_EQ(NomFichierPhotoSur(n), a) << VersUtf8(n);
}

}  // namespace
}  // namespace emplacement_photos_test
}  // namespace tessaron
