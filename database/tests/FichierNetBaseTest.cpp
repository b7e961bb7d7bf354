// Base-file container: whole reads and writes through a layout of the
// tests' own, the journal of commands, the errors gathered and raised, the
// file operations (open, reopen, create, copy, empty), and the safety of a
// full write: one that fails for lack of space leaves the former base whole
// (a writer killed at any moment: integration/tests/EcrivainTueTest.cpp).
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "database/FichierNetBase.h"
#include "database/tests/ProcessusDetenteur.h"
#include "essais/ConteneurEssai.h"
#include "essais/DossierEssai.h"
#include "essais/SectionsEssai.h"
#include "foundation/noyau/Sanitiseurs.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/serialisation/ArrayOfString.h"
#include "foundation/systeme/CvPatience.h"

namespace tessaron {
namespace {

using essai::ArticlesDeGeneration;
using essai::DossierEssai;
using essai::MessagesResultat;
using essai::NouvelleDonnee;
using essai::TDetenteur;
using essai::TDonneeEssai;
using essai::TFichierNetBaseEssai;
using essai::TNetBaseEssai;
using essai::TNetDonneeEssai;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using TArticles = essai::TArticlesEssai;

// The sanitizers' own checks need free descriptors (they test memory through
// a pipe): the test that leaves the process a single one runs without them.
constexpr bool KSanitiseurs = TS_ASAN;

// Stores the current value and the maximum and ignores the rest, so a test can read afterwards how
// many steps were announced and made. It never reports an interruption, so a read or write given
// this object is not asked to stop.
class TProgressionEssai : public TObjetInterfacable, public virtual IProgression {
 public:
  TS_CLASSE(TProgressionEssai, TObjetInterfacable)
  TS_INTERFACES(IProgression)
  TProgressionEssai() : TObjetInterfacable(true) {}
  bool EstInterrompu() override { return false; }
  void SetChangeTitre(const UString&) override {}
  void SetTexteInfoProgression(const UString&) override {}
  uint32_t GetValeur() override { return FValeur; }
  void SetValeur(uint32_t v) override { FValeur = v; }
  uint32_t GetValeurMin() override { return 0; }
  void SetValeurMin(uint32_t) override {}
  uint32_t GetValeurMax() override { return FMax; }
  void SetValeurMax(uint32_t v) override { FMax = v; }
  void Progresser(uint32_t d) override { FValeur += d; }
  void SetOptions(TCvPatienceOptions) override {}
  TCvPatienceOptions GetOptions() override { return {}; }
  bool EstVisible() override { return false; }
  void Afficher() override {}
  void Masquer() override {}
  uint32_t FValeur = 0, FMax = 0;
};

using TEssai = essai::TConteneurEssai;

class FichierNetBase : public DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    // The retry parameters are static, hence common to all network files of the process. They are
    // saved here and put back in TearDown, or the values of these tests would stay in force for
    // the tests that follow.
    FAnciens = TFichierReseau::GetParametresRetentative();
    TFichierReseau::SetParametresRetentative({3, 10});
    FBase = CheminU("base.ess");
  }
  void TearDown() override {
    TFichierReseau::SetParametresRetentative(FAnciens);
    DossierEssai::TearDown();
  }

  // A base file with tables A (ANombre articles of generation AGeneration)
  // and B (empty), left closed.
  void CreerBase(int32_t ANombre, int32_t AGeneration, const UString& AParametre = u"réglages") {
    // The container is local, so it is gone when the function returns and the base can then be
    // opened again, even in an exclusive mode.
    TEssai t(FBase);
    t.Conteneur->FParametre = AParametre;
    t.Ajouter(u"A", ArticlesDeGeneration(ANombre, AGeneration));
    t.Ajouter(u"B");
    t.CreerFichier();
    t.Ecrire();
  }

  std::vector<std::string> Fichiers() const {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(Chemin()))
      r.push_back(e.path().filename());
    // The order in which a folder is listed is unspecified, so the names are sorted before they
    // are compared. Tests use the list to check that no temporary or set-aside file stays beside
    // the base.
    std::sort(r.begin(), r.end());
    return r;
  }

  UString FBase;
  TParametresRetentative FAnciens;
};

// ---------------------------------------------------------------------------
// Whole reads and writes.

TEST_F(FichierNetBase, EcritPuisRelitChaqueDonneeEtLesParametres) {
  CreerBase(50, 3);
  TEssai t(FBase);
  TNetDonneeEssai* a = t.Ajouter(u"A");
  TNetDonneeEssai* b =
      t.Ajouter(u"B", ArticlesDeGeneration(2, 9));  // replaced by what the file holds
  t.Ouvrir();
  auto LNoms = Nouveau<TArrayOfString>(0, 4);
  auto LProgression = Nouveau<TProgressionEssai>();
  IPtr<IErreur> e = t.Lire(LNoms.get(), LProgression.get());
  EXPECT_FALSE(e) << MessagesResultat(e);
  EXPECT_EQ(a->FArticles, ArticlesDeGeneration(50, 3));
  EXPECT_TRUE(b->FArticles.empty());
  EXPECT_EQ(t.Conteneur->FParametre, u"réglages");
  EXPECT_EQ(LNoms->GetNombreElements(), 2);
  EXPECT_EQ(LNoms->GetElement(0), u"TXiA");
  EXPECT_EQ(LNoms->GetElement(1), u"TXiB");
  // One step for each datum read, A and B.
  EXPECT_EQ(LProgression->FValeur, 2u);
  // The base held the read formatter for the read only.
  EXPECT_EQ(t.Base->FReferencesLecture, 1);
  EXPECT_EQ(t.Base->FFormateurLecture, nullptr);
  EXPECT_EQ(t.Conteneur->GetFormatterLecture(), nullptr);
}

TEST_F(FichierNetBase, UneDonneeInconnueEstSauteeAvecUneErreurRetournee) {
  CreerBase(5, 1);
  TEssai t(FBase);
  t.Ajouter(u"B");  // A is no longer known
  t.Ouvrir();
  // A datum that the container does not know gives an error returned through the result; nothing
  // is raised. Files that can't be read at all take the other way and raise, as a later test
  // shows.
  IPtr<IErreur> e = t.Lire();
  ASSERT_TRUE(e);
  EXPECT_THAT(MessagesResultat(e),
              HasSubstr("La netdonnee A est écrite dans le fichier mais n'est plus connue"));
  EXPECT_THAT(MessagesResultat(e), HasSubstr("Erreur de lecture donnees"));
}

TEST_F(FichierNetBase, UneLectureDeFluxPartielleNeDonnePasLeFormateurALaBase) {
  CreerBase(3, 1);
  TEssai t(FBase);
  t.Ajouter(u"A");
  t.Ajouter(u"B");
  t.Base->AjouterEtat(EtatsNetBase::LectureFlux);
  t.Ouvrir();
  auto LProgression = Nouveau<TProgressionEssai>();
  EXPECT_FALSE(t.Lire(nullptr, LProgression.get()));
  EXPECT_EQ(t.Base->FReferencesLecture, 0);
  EXPECT_EQ(t.Base->FProduit, PCV_CSTEST);  // the layout's product
  EXPECT_EQ(LProgression->FMax, 3u);        // the data plus one
}

TEST_F(FichierNetBase, UneEcritureRemplaceToutLeContenuEtGardeLeFichier) {
  TEssai t(FBase);
  TNetDonneeEssai* a = t.Ajouter(u"A", ArticlesDeGeneration(400, 1));
  t.CreerFichier();
  t.Ecrire();
  const int64_t LGrand = t.Conteneur->Taille();
  a->FArticles = ArticlesDeGeneration(3, 2);
  t.Ecrire();
  // No tail of the former, longer content stays behind.
  EXPECT_LT(t.Conteneur->Taille(), LGrand);
  // The file is read again by its name and must have the size the container reports, so the
  // container is placed on the file that now bears the name and not on a replaced one.
  EXPECT_EQ(static_cast<int64_t>(Lire("base.ess").size()), t.Conteneur->Taille());
  EXPECT_THAT(Fichiers(), ElementsAre("base.ess"));
  // Still held in its mode: no other process may open it.
  EXPECT_TRUE(t.Conteneur->EstOuvertValide());
  EXPECT_FALSE(TDetenteur(FBase, GOF_LectureSeule).Ouvert());
  EXPECT_FALSE(t.Conteneur->CommandesEcritesDepuisFlush());

  // The file is closed first because the second container opens the same path, which the first one
  // still holds.
  t.Conteneur->Fermer();
  TEssai r(FBase);
  TNetDonneeEssai* ra = r.Ajouter(u"A");
  r.Ouvrir();
  EXPECT_FALSE(r.Lire());
  EXPECT_EQ(ra->FArticles, ArticlesDeGeneration(3, 2));
}

// A datum that, once written, changes the "#1" of the parameters section
// to "#2": bytes that the write had already sent to its temporary file.
class TDonneeRetouchantLeParametre : public TNetDonneeEssai {
 public:
  TS_CLASSE(TDonneeRetouchantLeParametre, TNetDonneeEssai)
  using TNetDonneeEssai::TNetDonneeEssai;
  void EcrireDonnees(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override {
    TNetDonneeEssai::EcrireDonnees(AFormatter, AErreur);
    auto* LFormatter = dynamic_cast<TBinaryFormatter*>(AFormatter);
    // The patch needs an image held in memory, where earlier bytes can be rewritten. With another
    // kind of stream the assertion fails and returns before anything is touched.
    auto* LImage = dynamic_cast<TMemoryStream*>(LFormatter->GetFlux());
    ASSERT_NE(LImage, nullptr);
    const std::string LOctets(LImage->Octets().begin(), LImage->Octets().end());
    const size_t p = LOctets.find("#1");
    ASSERT_NE(p, std::string::npos);
    const int64_t LFin = LImage->GetPosition();
    // p is the offset of "#", so p + 1 is that of "1". One byte replaces one byte, which leaves
    // every size and offset already written valid.
    LImage->SetPosition(static_cast<int64_t>(p) + 1);
    LImage->WriteBuffer("2", 1);
    // The position goes back to the end of the image; left in the parameters section, it would
    // make the next section overwrite the earlier ones.
    LImage->SetPosition(LFin);
  }
};

// The image goes to the temporary file while it is built, once a section
// ends with enough bytes waiting (A is large enough): a byte changed after
// it was sent reaches the file too, which holds the bytes of an image built
// whole.
TEST_F(FichierNetBase, UnOctetChangeApresSonEnvoiArriveDansLeFichier) {
  TEssai t(FBase);
  t.Conteneur->FParametre = u"réglages #1";
  t.Ajouter(u"A", ArticlesDeGeneration(20000, 1));
  t.Donnees.push_back(Nouveau<TDonneeRetouchantLeParametre>(u"B"));
  t.Conteneur->AjouterNetDonnee(t.Donnees.back().get());
  t.Ajouter(u"C", ArticlesDeGeneration(300, 2));
  t.CreerFichier();
  t.Ecrire();
  EXPECT_THAT(Fichiers(), ElementsAre("base.ess"));
  TMemoryStream m;
  // The reference image is written with the EcritureFlux state, which leaves out the size placed
  // before a block, so its bytes compare directly with the file. FParametre itself still holds
  // "#1": the datum patches this image too, and both end with "#2".
  t.Base->AjouterEtat(EtatsNetBase::EcritureFlux);
  IPtr<IErreur> e;
  t.Conteneur->Ecrire(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &m).get(), nullptr, e);
  // The state is cleared by its bit since it lasts beyond the call, and later writes to a stream
  // would see it.
  t.Base->FEtats &= ~(1u << EtatsNetBase::EcritureFlux);
  EXPECT_FALSE(e);
  EXPECT_EQ(Lire("base.ess"), std::string(reinterpret_cast<const char*>(m.Memory()),
                                          static_cast<size_t>(m.GetSize())));
  t.Conteneur->Fermer();

  TEssai r(FBase);
  TNetDonneeEssai* ra = r.Ajouter(u"A");
  r.Ajouter(u"B");
  TNetDonneeEssai* rc = r.Ajouter(u"C");
  r.Ouvrir();
  EXPECT_FALSE(r.Lire());
  // "#2" is read back although FParametre was set to "#1" and never changed: the value comes from
  // the byte patched in the image.
  EXPECT_EQ(r.Conteneur->FParametre, u"réglages #2");
  EXPECT_EQ(ra->FArticles, ArticlesDeGeneration(20000, 1));
  EXPECT_EQ(rc->FArticles, ArticlesDeGeneration(300, 2));
}

// The writes and disk-write hints of every descriptor.
struct TSystemeComptantEcritures : TSystemeFichiersPosix {
  ssize_t Ecrire(int ADescripteur, const void* ATampon, size_t ATaille) override {
    // The call is counted before it is passed on, so failed or partial writes count as well. The
    // real write still takes place, and the file can be read back.
    ++Ecritures;
    return TSystemeFichiersPosix::Ecrire(ADescripteur, ATampon, ATaille);
  }
  int LancerEcriture(int ADescripteur, off_t ADebut, off_t ATaille) override {
    ++Lancements;
    return TSystemeFichiersPosix::LancerEcriture(ADescripteur, ADebut, ATaille);
  }
  int Ecritures = 0;
  int Lancements = 0;
};

// Small sections wait for one another: a base of 200 small tables is
// written in a few system calls, not two per table, and reads back whole.
TEST_F(FichierNetBase, LesPetitesSectionsPartentEnsemble) {
  constexpr int KDonnees = 200;
  TEssai t(FBase);
  for (int i = 0; i < KDonnees; ++i)
    t.Ajouter(u"D" + DepuisUtf8(std::to_string(i)), ArticlesDeGeneration(3, i));
  t.CreerFichier();
  TSystemeComptantEcritures LSysteme;
  {
    // The counting system is in place for this block alone: the creation of the file before it and
    // the close after it are not counted.
    TSubstitutionSystemeFichiers LSubstitution(LSysteme);
    t.Ecrire();
  }
  // With two calls per table, 200 tables would cost 400 writes. The bound of 4 leaves room for the
  // grouped sections and a few separate pieces, and fails as soon as tables are sent one by one.
  EXPECT_LE(LSysteme.Ecritures, 4);
  EXPECT_LE(LSysteme.Lancements, 2);
  t.Conteneur->Fermer();

  TEssai r(FBase);
  std::vector<TNetDonneeEssai*> LRelues;
  for (int i = 0; i < KDonnees; ++i)
    LRelues.push_back(r.Ajouter(u"D" + DepuisUtf8(std::to_string(i))));
  r.Ouvrir();
  EXPECT_FALSE(r.Lire());
  for (int i = 0; i < KDonnees; ++i) {
    EXPECT_EQ(LRelues[i]->FArticles, ArticlesDeGeneration(3, i)) << i;
  }
}

// A container builds each image in the memory of its former one: every
// write, longer or shorter than the last, to its file or to a stream, gives
// the bytes that a new container writes for the same content.
TEST_F(FichierNetBase, ChaqueEcritureDonneLesOctetsDUnConteneurNeuf) {
  TEssai t(FBase);
  TNetDonneeEssai* a = t.Ajouter(u"A");
  t.CreerFichier();
  // The sizes go down, to zero, and up again: 400, 3, 0, 50, 900, 1. Bytes left in the reused
  // memory by a longer image would show in the next shorter one, and 900 goes beyond the largest
  // image before it.
  const std::pair<int32_t, int32_t> LContenus[] = {{400, 1}, {3, 2},   {0, 3},
                                                   {50, 4},  {900, 5}, {1, 6}};
  int k = 0;
  for (const auto& [LNombre, LGeneration] : LContenus) {
    SCOPED_TRACE(LNombre);
    a->FArticles = ArticlesDeGeneration(LNombre, LGeneration);
    t.Ecrire();
    const std::string LNom = "neuf" + std::to_string(k++) + ".ess";
    // The reference comes from a container that has written nothing before, under another file
    // name. The bytes must agree all the same, so the content can't depend on the name of the
    // file.
    TEssai n(CheminU(LNom));
    n.Ajouter(u"A", ArticlesDeGeneration(LNombre, LGeneration));
    n.CreerFichier();
    n.Ecrire();
    const std::string LAttendu = Lire(LNom);
    EXPECT_EQ(Lire("base.ess"), LAttendu);
    TMemoryStream m;
    t.Base->AjouterEtat(EtatsNetBase::EcritureFlux);
    IPtr<IErreur> e;
    t.Conteneur->Ecrire(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &m).get(), nullptr, e);
    t.Base->FEtats &= ~(1u << EtatsNetBase::EcritureFlux);
    EXPECT_FALSE(e);
    EXPECT_EQ(
        std::string(reinterpret_cast<const char*>(m.Memory()), static_cast<size_t>(m.GetSize())),
        LAttendu);
  }
}

TEST_F(FichierNetBase, EcrireSansFichierOuvertLeRouvreDansLeModeDeLaBase) {
  CreerBase(2, 1);
  TEssai t(FBase);
  t.Ajouter(u"A", ArticlesDeGeneration(7, 4));
  // Ouvrir is never called here: Ecrire opens the file by itself, and the mode it takes is the one
  // the base holds in FMode.
  t.Base->FMode = GOF_LectureEcriture;
  t.Ecrire();
  ASSERT_TRUE(t.Conteneur->GetFichierReseau());
  EXPECT_EQ(t.Conteneur->GetFichierReseau()->GetMode(), GOF_LectureEcriture);
}

TEST_F(FichierNetBase, SansClasseDEcritureRienNEstEcrit) {
  CreerBase(5, 1);
  const std::string LAvant = Lire("base.ess");
  TEssai t(FBase, Nouveau<essai::TListeSansEcritureEssai>());
  t.Ajouter(u"A", ArticlesDeGeneration(9, 9));
  t.Ouvrir(GOF_LectureEcriture);
  IPtr<IErreur> e;
  // A null first argument sends the write to the container's own file; a formatter sends it to
  // that formatter's stream and leaves the own file alone. Here the missing write class is
  // reported as a returned error, and the file keeps its bytes.
  t.Conteneur->Ecrire(nullptr, nullptr, e);
  ASSERT_TRUE(e);
  EXPECT_EQ(VersUtf8(e->GetMessage()), "TNetFichier.Ecrire : Aucune classe d'écriture trouvée");
  EXPECT_EQ(Lire("base.ess"), LAvant);
  EXPECT_EQ(t.Conteneur->NumeroFormat(), 0);
}

TEST_F(FichierNetBase, LesErreursDuContenuSontRemonteesEtLeFichierResteIntact) {
  CreerBase(20, 1);
  const std::string LAvant = Lire("base.ess");
  TEssai t(FBase);
  TNetDonneeEssai* a = t.Ajouter(u"A", ArticlesDeGeneration(20, 2));
  t.Ouvrir(GOF_LectureEcritureExclusive);
  TFichierReseau* LOuvert = t.Conteneur->GetFichierReseau();

  // An error returned by a datum: gathered, and the write goes on.
  a->FErreurEcriture = true;
  IPtr<IErreur> e;
  t.Conteneur->Ecrire(nullptr, nullptr, e);
  ASSERT_TRUE(e);
  EXPECT_THAT(MessagesResultat(e), HasSubstr("article illisible"));
  EXPECT_THAT(MessagesResultat(e), HasSubstr("TNetFichier.Ecrire : Erreur sur écriture"));
  EXPECT_THAT(MessagesResultat(e), HasSubstr(VersUtf8(FBase) + " : Erreur d'écriture"));
  EXPECT_NE(Lire("base.ess"), LAvant);
  // The first write did reach the file in spite of its error, so these bytes, not LAvant, are what
  // the failed write below must leave in place.
  const std::string LEcrit = Lire("base.ess");

  // An exception inside a datum: raised, nothing written, the open file kept.
  a->FErreurEcriture = false;
  a->FExceptionEcriture = true;
  // The pointer is taken again because the write just done may have replaced the network file. The
  // one held from now on must survive the exception.
  LOuvert = t.Conteneur->GetFichierReseau();
  try {
    // A datum that raises is a fault of the content, so it must come out as the general write
    // exception, carrying the datum's message. The physical one is for failures of the disk, as in
    // the test without space.
    t.Conteneur->Ecrire(nullptr, nullptr, e);
    FAIL() << "no exception";
  } catch (const EExceptionEcritureFichierPhysique&) {
    FAIL() << "not a physical failure";
  } catch (EExceptionEcritureFichier& x) {
    EXPECT_THAT(MessagesResultat(x.GetResultat()), HasSubstr("conversion impossible"));
  }
  EXPECT_EQ(Lire("base.ess"), LEcrit);
  EXPECT_EQ(t.Conteneur->GetFichierReseau(), LOuvert);
  EXPECT_EQ(t.Conteneur->GetFormatterEcriture(), nullptr);
  EXPECT_THAT(Fichiers(), ElementsAre("base.ess"));
}

TEST_F(FichierNetBase, EcritVersUneDestinationEnBlocOuEnFluxBrut) {
  TEssai t(FBase);
  t.Ajouter(u"A", ArticlesDeGeneration(10, 1));
  t.CreerFichier();
  t.Ecrire();
  const std::string LFichier = Lire("base.ess");

  for (bool LFluxBrut : {false, true}) {
    SCOPED_TRACE(LFluxBrut);
    if (LFluxBrut) t.Base->AjouterEtat(EtatsNetBase::EcritureFlux);
    TMemoryStream m;
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &m);
    IPtr<IErreur> e;
    t.Conteneur->Ecrire(f.get(), nullptr, e);
    EXPECT_FALSE(e);
    std::string LOctets(reinterpret_cast<const char*>(m.Memory()),
                        static_cast<size_t>(m.GetSize()));
    if (!LFluxBrut) {
      int32_t LTaille = 0;
      // A block starts with its size as a 32-bit integer, which counts the content without its own
      // four bytes: a file of 500 bytes gives 504 bytes in the stream. With EcritureFlux set there
      // is no size, and the stream equals the file.
      std::memcpy(&LTaille, LOctets.data(), 4);
      EXPECT_EQ(static_cast<size_t>(LTaille), LFichier.size());
      LOctets.erase(0, 4);
    }
    EXPECT_EQ(LOctets, LFichier);
  }
  // The own file is untouched and still open.
  EXPECT_EQ(Lire("base.ess"), LFichier);
  EXPECT_TRUE(t.Conteneur->EstOuvertValide());

  // The content as one sized block, the file open or closed.
  for (bool LOuvert : {true, false}) {
    if (!LOuvert) t.Conteneur->Fermer();
    TMemoryStream m;
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &m);
    // EcrireContenuDans works with the file closed too, and leaves it closed: the checks after the
    // loop find no network file, and another process can open the base exclusively.
    t.Conteneur->EcrireContenuDans(f.get());
    EXPECT_EQ(m.GetSize(), static_cast<int64_t>(LFichier.size() + 4));
  }
  EXPECT_FALSE(t.Conteneur->GetFichierReseau());
  EXPECT_TRUE(TDetenteur(FBase, GOF_LectureEcritureExclusive).Ouvert());
}

TEST_F(FichierNetBase, LesFichiersIllisiblesLevent) {
  CreerBase(30, 1);
  const std::string LBon = Lire("base.ess");
  struct TCas {
    const char* Nom;
    std::string Contenu;
    bool FormatInconnu;
    const char* Message;
  };
  // The first two cases fail on the signature, before any layout is chosen, and raise
  // EExceptionFormatFichierInconnu. The last two are recognized and then fail within the content,
  // which raises EExceptionLectureFichier.
  const TCas LCas[] = {
      {"vide", "", true, "TNetFichier.Lire : Format de fichier inconnu"},
      {"autre signature", "XY" + LBon.substr(2), true,
       "TNetFichier.Lire : Format de fichier inconnu"},
      {"coupé dans les données", LBon.substr(0, LBon.size() - 40), false,
       "TNetFichier.Lire : Erreur de lecture"},
      {"section des paramètres faussée",
       [&] {
         std::string s = LBon;
         // The byte after the five letters of "PARAM" belongs to the section's size. The exclusive
         // or with 0x7F flips seven of its bits, so it changes whatever its value was, and the
         // size read no longer matches the size written.
         s[s.find("PARAM") + 5] ^= 0x7F;  // the size of the parameters section
         return s;
       }(),
       false, "Erreur lecture Entete taille lue et écrites"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Ecrire("base.ess", c.Contenu);
    TEssai t(FBase);
    t.Ajouter(u"A");
    t.Ajouter(u"B");
    t.Ouvrir();
    IPtr<IErreur> e;
    try {
      t.Conteneur->Lire(nullptr, nullptr, e);
      ADD_FAILURE() << "no exception";
    } catch (EExceptionFormatFichierInconnu& x) {
      EXPECT_TRUE(c.FormatInconnu);
      // The raised exception carries the gathered errors.
      EXPECT_EQ(x.GetResultat().get(), static_cast<IResultat*>(e.get()));
      EXPECT_THAT(MessagesResultat(x.GetResultat()), HasSubstr(c.Message));
      EXPECT_THAT(MessagesResultat(x.GetResultat()),
                  HasSubstr("TNetFichier.Lire : Erreur de lecture " + Chemin("base.ess")));
    } catch (EExceptionLectureFichier& x) {
      EXPECT_FALSE(c.FormatInconnu);
      EXPECT_THAT(MessagesResultat(x.GetResultat()), HasSubstr(c.Message));
    }
    // Formatters must be let go of on failure as on success, or the base would keep a pointer to a
    // formatter whose read is over.
    EXPECT_EQ(t.Base->FFormateurLecture, nullptr);
    EXPECT_EQ(t.Conteneur->GetFormatterLecture(), nullptr);
  }
}

// ---------------------------------------------------------------------------
// The journal of commands.

TypeCommandeSerialisee CommandeSerialisee(TCustomNetDonnee* ACible, int32_t AValeur,
                                          bool AFichier) {
  auto c = Nouveau<essai::TCommandeEssai>(ACible, AValeur);
  TMemoryStream m;
  auto f = Nouveau<essai::TNetFormatterSections>(ENC_UTF8, false, &m);
  IPtr<IErreur> e;
  f->EcrireCommande(c.get(), e);
  TypeCommandeSerialisee r;
  // The bytes are copied, as the stream they were written to ends with this function.
  r.Flux.assign(m.Memory(), m.Memory() + m.GetSize());
  // This action decides whether the command joins the journal in the file. The client action is
  // added in both cases, so a command with AFichier false still has something to do and is left
  // out of the file for that reason alone.
  if (AFichier) r.Actions.Inclure(ACS_EcritureDansFichier);
  r.Actions.Inclure(ACS_DiffusionClient);
  return r;
}

TEST_F(FichierNetBase, LesCommandesAjouteesSontRejoueesDansLOrdre) {
  CreerBase(4, 1);
  {
    TEssai t(FBase);
    TNetDonneeEssai* a = t.Ajouter(u"A");
    TNetDonneeEssai* b = t.Ajouter(u"B");
    t.Ouvrir(GOF_LectureEcriture);
    IPtr<IErreur> e;
    // No command for the file: nothing appended, yet the flag is set.
    t.Conteneur->EcrireCommandes({CommandeSerialisee(a, 99, false)}, e);
    EXPECT_TRUE(t.Conteneur->CommandesEcritesDepuisFlush());
    t.Conteneur->Flush();
    EXPECT_FALSE(t.Conteneur->CommandesEcritesDepuisFlush());
    // The size is taken after the command that is not for the file, so the growth checked below
    // comes from the later calls.
    const int64_t LTaille = t.Conteneur->Taille();
    t.Conteneur->EcrireCommandes({CommandeSerialisee(a, 1, true), CommandeSerialisee(b, 2, true)},
                                 e);
    // Values 98 and 99 mark the commands not meant for the file. They must be missing from the
    // replay, which gives 1 and 3 to A and 2 to B, in the order of the calls.
    t.Conteneur->EcrireCommandes({CommandeSerialisee(a, 3, true), CommandeSerialisee(a, 98, false)},
                                 e);
    EXPECT_FALSE(e);
    EXPECT_GT(t.Conteneur->Taille(), LTaille);
    EXPECT_TRUE(t.Conteneur->CommandesEcritesDepuisFlush());
  }
  TEssai r(FBase);
  TNetDonneeEssai* a = r.Ajouter(u"A");
  TNetDonneeEssai* b = r.Ajouter(u"B");
  r.Ouvrir();
  // What the application answers does not stop the read.
  EXPECT_FALSE(r.Lire());
  EXPECT_THAT(a->FCommandes, ElementsAre(1, 3));
  EXPECT_THAT(b->FCommandes, ElementsAre(2));
  // The articles are still those of the last whole write: the journal is appended after them and
  // replayed on top, and the test command notes its value without changing them.
  EXPECT_EQ(a->FArticles, ArticlesDeGeneration(4, 1));
  EXPECT_TRUE(r.Base->AEtat(EtatsNetBase::CommandesLues));
  // Three commands are replayed, but the base is told once for the whole read.
  EXPECT_EQ(r.Base->FAjoutsCommandesLues, 1);

  // Written by an older version: refused before any command is applied.
  TEssai v(FBase);
  TNetDonneeEssai* va = v.Ajouter(u"A");
  v.Ajouter(u"B");
  // The version is forced by hand to one that differs from the current one, which makes the read a
  // conversion. The journal of the same file, accepted just above, is then refused.
  v.Base->FVersionFichier = TypeVersion{2, 0, 9, 9};
  v.Ouvrir();
  IPtr<IErreur> e;
  EXPECT_THROW(v.Conteneur->Lire(nullptr, nullptr, e), EExceptionLectureCommandesSurConversion);
  EXPECT_TRUE(va->FCommandes.empty());
  EXPECT_FALSE(v.Base->AEtat(EtatsNetBase::CommandesLues));
  EXPECT_EQ(v.Base->FFormateurLecture, nullptr);
}

TEST_F(FichierNetBase, EcrireDesCommandesSansFichierOuvertLeve) {
  TEssai t(FBase);
  TNetDonneeEssai* a = t.Ajouter(u"A");
  IPtr<IErreur> e;
  try {
    // Unlike Ecrire, which opens a closed file by itself, EcrireCommandes needs an open one and
    // raises.
    t.Conteneur->EcrireCommandes({CommandeSerialisee(a, 1, true)}, e);
    FAIL() << "no exception";
  } catch (const EExceptionEcritureFichier& x) {
    EXPECT_EQ(VersUtf8(x.Message()),
              "TNetFichier.EcrireCommandes : Erreur sur écriture commandes " + Chemin("base.ess"));
  }
}

// ---------------------------------------------------------------------------
// A write that fails for lack of space. The file size limit of the process
// makes every write beyond it fail (EFBIG), as a full disk does (ENOSPC).

class TLimiteTailleFichier {
 public:
  explicit TLimiteTailleFichier(rlim_t ALimite) {
    ::getrlimit(RLIMIT_FSIZE, &FAncienne);
    // By default SIGXFSZ ends the process when a write crosses the limit. Ignored, it lets the
    // write fail with EFBIG, which the code under test can handle.
    FSignal = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit r = FAncienne;
    // Lowering the soft limit alone keeps the hard one as it was, so the destructor can raise the
    // limit again without privileges.
    r.rlim_cur = ALimite;
    ::setrlimit(RLIMIT_FSIZE, &r);
  }
  // The limit goes back before the signal handler: in the other order, a write made in between
  // could end the process.
  ~TLimiteTailleFichier() {
    ::setrlimit(RLIMIT_FSIZE, &FAncienne);
    ::signal(SIGXFSZ, FSignal);
  }

 private:
  struct rlimit FAncienne;
  sighandler_t FSignal;
};

TEST_F(FichierNetBase, UneEcritureSansPlaceLaisseLAncienneBaseIntacte) {
  CreerBase(200, 1);
  const std::string LAvant = Lire("base.ess");
  TEssai t(FBase);
  TNetDonneeEssai* a = t.Ajouter(u"A");
  t.Ajouter(u"B");
  t.Ouvrir(GOF_LectureEcritureExclusive);
  ASSERT_FALSE(t.Lire());
  a->FArticles = ArticlesDeGeneration(2000, 2);
  {
    // Half the size of the former base can't hold the new image, whose table is ten times larger,
    // 2000 articles against 200. The limit bears on the whole process, so it ends with the block,
    // before the next write.
    TLimiteTailleFichier LLimite(LAvant.size() / 2);
    IPtr<IErreur> e;
    EXPECT_THROW(t.Conteneur->Ecrire(nullptr, nullptr, e), EExceptionEcritureFichierPhysique);
  }
  EXPECT_EQ(Lire("base.ess"), LAvant);
  EXPECT_THAT(Fichiers(), ElementsAre("base.ess"));
  // The base is still open and held, and the next write goes through.
  EXPECT_TRUE(t.Conteneur->EstOuvertValide());
  EXPECT_FALSE(TDetenteur(FBase, GOF_LectureSeule).Ouvert());
  // The same container writes again without being reopened. Its table still has the 2000 articles,
  // since a failed write leaves the data in memory as they were.
  t.Ecrire();
  t.Conteneur->Fermer();
  TEssai r(FBase);
  TNetDonneeEssai* ra = r.Ajouter(u"A");
  r.Ajouter(u"B");
  r.Ouvrir();
  EXPECT_FALSE(r.Lire());
  EXPECT_EQ(ra->FArticles, ArticlesDeGeneration(2000, 2));
}

// The former file of a large base is let go of once its name goes to the
// new one, and closed on a thread of its own (its last close frees its
// blocks): soon all the same, no descriptor left on it, the new file whole.
TEST_F(FichierNetBase, LAncienFichierDUneGrandeBaseEstFermeApresLEcriture) {
  TEssai t(FBase);
  TArticles LArticles;
  // 1500 articles of 3000 characters make 4,500,000 characters, and at one byte each they pass the
  // 4,194,304 bytes (4 << 20) that the test asks for.
  for (int32_t i = 1; i <= 1500; ++i)
    LArticles.emplace_back(i, UString(3000, char16_t(u'a' + i % 26)));
  t.Ajouter(u"A", LArticles);
  t.CreerFichier();
  t.Ecrire();
  ASSERT_GE(t.Conteneur->Taille(), int64_t(4) << 20);
  // Each further write replaces the file once more, so several former files may be waiting to be
  // closed at the same time.
  for (int k = 0; k < 3; ++k) t.Ecrire();
  // This process's descriptors on a base file that lost its name.
  auto Anciens = [] {
    int n = 0;
    for (const auto& d : std::filesystem::directory_iterator("/proc/self/fd")) {
      std::error_code e;
      const std::string c = std::filesystem::read_symlink(d.path(), e).string();
      // Linux adds "(deleted)" to the link of a descriptor whose file has no name left. Links that
      // can't be read are skipped: a descriptor may be closed by another thread between the
      // listing and the reading.
      if (!e && c.find("base.ess") != std::string::npos && c.find("(deleted)") != std::string::npos)
        ++n;
    }
    return n;
  };
  // The close takes place on another thread, so the test looks again every 10 ms, at most 500
  // times, about 5 seconds in all, and stops as soon as no such descriptor is left.
  for (int i = 0; i < 500 && Anciens() > 0; ++i) usleep(10000);
  EXPECT_EQ(0, Anciens());
  EXPECT_THAT(Fichiers(), ElementsAre("base.ess"));
  EXPECT_FALSE(TDetenteur(FBase, GOF_LectureSeule).Ouvert());
  t.Conteneur->Fermer();
  TEssai r(FBase);
  TNetDonneeEssai* ra = r.Ajouter(u"A");
  r.Ouvrir();
  EXPECT_FALSE(r.Lire());
  EXPECT_EQ(ra->FArticles, LArticles);
}

TEST_F(FichierNetBase, UnAjoutDeCommandesSansPlaceEstRetireDuFichier) {
  CreerBase(10, 1);
  const std::string LAvant = Lire("base.ess");
  TEssai t(FBase);
  TNetDonneeEssai* a = t.Ajouter(u"A");
  t.Ouvrir(GOF_LectureEcriture);
  TypeCommandesSerialisees LCommandes;
  for (int i = 0; i < 200; ++i) LCommandes.push_back(CommandeSerialisee(a, i, true));
  {
    // The limit leaves 100 bytes after the existing content, too few for 200 commands of at least
    // one byte each. The append can thus begin and then fail, and whatever part of it was written
    // has to be cut off again.
    TLimiteTailleFichier LLimite(LAvant.size() + 100);
    IPtr<IErreur> e;
    EXPECT_THROW(t.Conteneur->EcrireCommandes(LCommandes, e), EExceptionEcritureFichier);
  }
  EXPECT_EQ(Lire("base.ess"), LAvant);
  // The flag is set even though the append failed and its bytes were taken back.
  EXPECT_TRUE(t.Conteneur->CommandesEcritesDepuisFlush());
}

// ---------------------------------------------------------------------------
// File operations.

TEST_F(FichierNetBase, OuvrirRapporteLeFichierAbsentOuTenu) {
  TEssai t(FBase);
  IPtr<IErreur> e;
  t.Conteneur->Ouvrir(GOF_LectureSeule, false, e);
  ASSERT_TRUE(e);
  EXPECT_EQ(VersUtf8(e->GetMessage()), "Le fichier " + Chemin("base.ess") + " n'existe pas");

  CreerBase(1, 1);
  TDetenteur LAutre(FBase, GOF_LectureEcritureExclusive);
  ASSERT_TRUE(LAutre.Ouvert());
  // The error of the missing file is dropped first, or the assertion after the next call could
  // pass on the old one.
  e = nullptr;
  t.Conteneur->Ouvrir(GOF_LectureSeule, true, e);
  ASSERT_TRUE(e);
  EXPECT_EQ(VersUtf8(e->GetMessage()), "Impossible d'ouvrir le fichier " + Chemin("base.ess"));
  EXPECT_THAT(MessagesResultat(e), HasSubstr("Le fichier est utilisé par un autre processus"));
  EXPECT_FALSE(t.Conteneur->GetFichierReseau());
}

TEST_F(FichierNetBase, ReouvrirUnFichierDevenuInvalide) {
  CreerBase(1, 1);
  TEssai t(FBase);
  t.Base->FMode = GOF_LectureEcriture;
  t.Ouvrir(GOF_LectureEcriture);
  // On a file that is still valid the call returns without raising, even with false. The argument
  // matters once the file is invalid: false refuses, true tries to open the path again.
  t.Conteneur->Reouvrir(false);  // valid: nothing
  // The file disappears under the open network file.
  ASSERT_EQ(::rename(Chemin("base.ess").c_str(), Chemin("ailleurs").c_str()), 0);
  ASSERT_EQ(::link(Chemin("ailleurs").c_str(), Chemin("copie").c_str()), 0);
  ASSERT_EQ(::unlink(Chemin("ailleurs").c_str()), 0);
  ASSERT_EQ(::unlink(Chemin("copie").c_str()), 0);
  EXPECT_FALSE(t.Conteneur->EstOuvertValide());
  try {
    t.Conteneur->Reouvrir(false);
    FAIL() << "no exception";
  } catch (const EExceptionEcritureFichier& x) {
    EXPECT_EQ(VersUtf8(x.Message()), "Fichier ouvert invalide");
  }
  try {
    t.Conteneur->Reouvrir(true);
    FAIL() << "no exception";
  } catch (EExceptionEcritureFichier& x) {
    EXPECT_EQ(VersUtf8(x.Message()), "RéOuverture fichier impossible");
    EXPECT_THAT(MessagesResultat(x.GetResultat()), HasSubstr("n'existe pas"));
  }
  // This creates a different file under the old name. It is possible while the container is still
  // open, because what that one holds is the nameless file.
  CreerBase(1, 1);
  t.Conteneur->Reouvrir(true);
  EXPECT_TRUE(t.Conteneur->EstOuvertValide());
  EXPECT_EQ(t.Conteneur->GetFichierReseau()->GetMode(), GOF_LectureEcriture);
}

TEST_F(FichierNetBase, CreerRemetLAncienFichierQuandLaCreationEchoue) {
  CreerBase(10, 1);
  const std::string LAvant = Lire("base.ess");
  TEssai t(FBase);
  {
    // Held elsewhere: it cannot even be moved aside.
    TDetenteur LAutre(FBase, GOF_LectureSeule);
    ASSERT_TRUE(LAutre.Ouvert());
    IPtr<IErreur> e;
    // A file that another process holds makes Creer raise before anything is changed, so its
    // content is compared with the earlier bytes just after.
    EXPECT_THROW(t.Conteneur->Creer(GOF_LectureEcriture, e), EFCreateError);
  }
  EXPECT_EQ(Lire("base.ess"), LAvant);
  if (!KSanitiseurs) {
    // One descriptor left: the file is moved aside and the new one created,
    // but the new one cannot be opened. The old one must come back.
    int LLibre = ::dup(0), LSuivant = ::dup(0);
    ASSERT_GE(LLibre, 0);
    ASSERT_GT(LSuivant, LLibre);
    ::close(LLibre);
    ::close(LSuivant);
    struct rlimit LAncienne;
    ::getrlimit(RLIMIT_NOFILE, &LAncienne);
    struct rlimit r = LAncienne;
    // dup gives the lowest free descriptors, and the limit is the first number refused. If the two
    // calls gave 7 and 9, a limit of 9 leaves 7 as the only one that can still be opened.
    r.rlim_cur = static_cast<rlim_t>(LSuivant);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &r), 0);
    // The message is kept and checked once the limit is back, since reading files and listing the
    // folder need descriptors of their own.
    std::string LMessage;
    try {
      IPtr<IErreur> e;
      t.Conteneur->Creer(GOF_LectureEcriture, e);
    } catch (const Exception& x) {
      ::setrlimit(RLIMIT_NOFILE, &LAncienne);
      LMessage = VersUtf8(x.Message());
    }
    ::setrlimit(RLIMIT_NOFILE, &LAncienne);
    EXPECT_THAT(LMessage, HasSubstr("Impossible d'ouvrir le fichier"));
  }
  EXPECT_EQ(Lire("base.ess"), LAvant);
  EXPECT_THAT(Fichiers(), ElementsAre("base.ess"));
  EXPECT_FALSE(t.Conteneur->GetFichierReseau());

  // Success: the file is new, empty and open.
  t.CreerFichier(GOF_LectureEcriture);
  EXPECT_EQ(t.Conteneur->Taille(), 0);
  EXPECT_THAT(Fichiers(), ElementsAre("base.ess"));
}

TEST_F(FichierNetBase, CreerFaitLesDossiersManquants) {
  TEssai t(CheminU("a/b/base"));
  t.CreerFichier();
  EXPECT_TRUE(Existe("a/b/base.ess"));
  EXPECT_TRUE(t.Conteneur->Existe());
}

TEST_F(FichierNetBase, CopierDepuisLeDisqueOuDepuisLeFichierOuvert) {
  CreerBase(5, 1);
  const std::string LContenu = Lire("base.ess");
  TEssai t(FBase);
  struct TCas {
    const char* Cible;
    bool DepuisDisque;
    bool Ouvert;
    bool Reussit;
  };
  // A copy from the disk works with the container closed. A copy from the open file needs one, so
  // the third case, closed and not from the disk, must fail.
  const TCas LCas[] = {
      {"disque.ess", true, false, true},
      {"ouvert.ess", false, true, true},
      {"ferme.ess", false, false, false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Cible);
    // Each target exists beforehand: a successful copy has to replace "ancien", and a failed one
    // has to leave it.
    Ecrire(c.Cible, "ancien");
    t.Conteneur->Fermer();
    if (c.Ouvert) t.Ouvrir(GOF_LectureEcriture);
    IPtr<IErreur> e;
    t.Conteneur->Copier(CheminU(c.Cible), c.DepuisDisque, e);
    if (c.Reussit) {
      EXPECT_FALSE(e) << MessagesResultat(e);
      EXPECT_EQ(Lire(c.Cible), LContenu);
    } else {
      ASSERT_TRUE(e);
      EXPECT_EQ(VersUtf8(e->GetMessage()),
                "Impossible de copier le fichier " + Chemin("base.ess") + " en " + Chemin(c.Cible));
      EXPECT_EQ(Lire(c.Cible), "ancien");
    }
  }
  // From the disk, the file missing.
  TEssai m(CheminU("absent.ess"));
  IPtr<IErreur> e;
  m.Conteneur->Copier(CheminU("x.ess"), true, e);
  ASSERT_TRUE(e);
  EXPECT_THAT(VersUtf8(e->GetMessage()), HasSubstr("Impossible de copier le fichier"));
  EXPECT_FALSE(Existe("x.ess"));
}

TEST_F(FichierNetBase, ViderUnFichierEtSupprimer) {
  Ecrire("autre.ess", "contenu");
  TEssai t(FBase);
  IPtr<IErreur> e;
  // The path is that of the argument and not the container's own file, which does not even exist
  // at this point.
  t.Conteneur->ViderFichier(CheminU("autre.ess"), e);
  EXPECT_FALSE(e);
  EXPECT_EQ(Lire("autre.ess"), "");
  // A missing file counts as already empty: no error, and none is created.
  t.Conteneur->ViderFichier(CheminU("absent.ess"), e);
  EXPECT_FALSE(e);
  EXPECT_FALSE(Existe("absent.ess"));
  {
    Ecrire("autre.ess", "contenu");
    TDetenteur LAutre(CheminU("autre.ess"), GOF_LectureSeule);
    t.Conteneur->ViderFichier(CheminU("autre.ess"), e);
    ASSERT_TRUE(e);
    EXPECT_THAT(VersUtf8(e->GetMessage()), HasSubstr("Impossible de copier le fichier"));
    EXPECT_EQ(Lire("autre.ess"), "contenu");
  }

  // Deleting a file that does not exist succeeds, so false means that a file is still there, as
  // when another process holds it.
  EXPECT_TRUE(t.Conteneur->Supprimer());  // no file
  CreerBase(1, 1);
  {
    TDetenteur LAutre(FBase, GOF_LectureSeule);
    EXPECT_FALSE(t.Conteneur->Supprimer());
  }
  EXPECT_TRUE(t.Conteneur->Supprimer());
  EXPECT_FALSE(Existe("base.ess"));
}

TEST_F(FichierNetBase, CheminEtExtension) {
  struct TCas {
    const char16_t* Chemin;
    bool PrendreExtension;
    const char16_t* Nom;
    const char16_t* Extension;
  };
  // The path's extension is taken only when asked for and present: "/d/base" keeps the default
  // ".ess" even with true. A dot in a folder name, as in "/d.x/base", is no extension, and an
  // empty path stays empty and does not become ".ess".
  const TCas LCas[] = {
      {u"/d/base.kiv", false, u"/d/base.ess", u".ess"},
      {u"/d/base.kiv", true, u"/d/base.kiv", u".kiv"},
      {u"/d/base", true, u"/d/base.ess", u".ess"},
      {u"/d.x/base", false, u"/d.x/base.ess", u".ess"},
      {u"", true, u"", u".ess"},
  };
  for (const TCas& c : LCas) {
    TEssai t(u"");
    IPtr<IErreur> e;
    t.Conteneur->SetChemin(c.Chemin, c.PrendreExtension, e);
    EXPECT_EQ(t.Conteneur->GetNomFichier(), c.Nom) << VersUtf8(c.Chemin);
    EXPECT_EQ(t.Conteneur->GetExtension(), c.Extension) << VersUtf8(c.Chemin);
    EXPECT_FALSE(e);
  }
  TEssai t(u"/d/base.ess");
  // A change of extension renames the path held by the container as well, not just the value used
  // for later paths.
  t.Conteneur->SetExtension(u".bak");
  EXPECT_EQ(t.Conteneur->GetNomFichier(), u"/d/base.bak");
}

// ---------------------------------------------------------------------------
// Registered data.

TEST_F(FichierNetBase, UneDonneeEstEnregistreeUneFoisEtPartASaDestruction) {
  TEssai t(FBase);
  TNetDonneeEssai* a = t.Ajouter(u"A");
  t.Ajouter(u"B");
  // A is already registered, so this second call adds nothing: the list keeps two entries and A
  // keeps its place at the front.
  t.Conteneur->AjouterNetDonnee(a);
  ASSERT_EQ(t.Conteneur->GetNetDonnees().size(), 2u);
  EXPECT_EQ(t.Conteneur->GetNetDonnees()[0], a);
  // The datum removes itself from the container when destroyed; otherwise the container would keep
  // a pointer to freed memory. Donnees[0] is B from here on.
  t.Donnees.erase(t.Donnees.begin());  // frees A
  ASSERT_EQ(t.Conteneur->GetNetDonnees().size(), 1u);
  EXPECT_EQ(t.Conteneur->ChercherNetDonnee(u"B"), t.Donnees[0].get());
  EXPECT_EQ(t.Conteneur->ChercherNetDonnee(u"A"), nullptr);

  // Data that outlive their container no longer call it.
  TDonneeEssai LSurvivante = NouvelleDonnee(u"C");
  {
    TEssai u(FBase);
    u.Conteneur->AjouterNetDonnee(LSurvivante.get());
  }
  LSurvivante.reset();
}

TEST_F(FichierNetBase, LEnvoiPartielPasseAChaqueDonnee) {
  TEssai t(FBase);
  TNetDonneeEssai* a = t.Ajouter(u"A");
  TNetDonneeEssai* b = t.Ajouter(u"B");
  IPtr<INetEnvoiPartiel> p = As<INetEnvoiPartiel>(t.Fichier);
  p->SetEnvoiPartiel(true);
  // Asking for the state already in force has no effect: B counts one start, not two, and the
  // single return to false gives A one end.
  p->SetEnvoiPartiel(true);
  EXPECT_TRUE(p->GetEnvoiPartiel());
  EXPECT_TRUE(a->GetEnvoiPartiel());
  EXPECT_EQ(b->FDebuts, 1);
  p->SetEnvoiPartiel(false);
  EXPECT_FALSE(b->GetEnvoiPartiel());
  EXPECT_EQ(a->FFins, 1);
}

}  // namespace
}  // namespace tessaron
