// The stored base: a whole base written to its file and read back identical,
// versions checked and refused, corrupted and locked files, the open modes
// with the lock-result manager, one compaction at most, the write that fails
// without reporting success, states, versions and stored data, flushing,
// closing with the users' parameters, the read from a stream, and failed
// reads: each error reported once, the base closed whatever the exception.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <tuple>

#include "database/DictionnaireConvertisseurs.h"
#include "database/tests/FichierNetBaseNeutre.h"
#include "database/tests/ProcessusDetenteur.h"
#include "essais/DossierEssai.h"
#include "essais/JournalEssai.h"
#include "essais/NetBaseEssai.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/CvPatience.h"
#include "invocation/ProxyServiceInvocable.h"

namespace tessaron {
// Names of this file apart from those of the tests built with it.
namespace test_net_base {

using essai::TBaseNBXi;
using essai::TNetBaseNB;
using essai::TPersonnalisationNB;
using essai::TypeClasseNB;
using essai::TypeEleveNB;

// Keeps the events of a stored base and the open/close notifications of its
// in-memory base.
struct TEcouteur {
  // Kept in arrival order, repeats included. Some tests compare positions in it, others ask A
  // whether an event came at all.
  std::vector<TypeEvenementNetBase> Evenements;
  std::vector<TypeOperationOuverture> Notifications;
  // The sender is ignored: one TEcouteur serves one stored base, so there is nothing to tell
  // apart.
  void SurEvenement(TNetBase*, TypeEvenementNetBase e) { Evenements.push_back(e); }
  void SurNotification(TBaseXi*, TypeOperationOuverture o) { Notifications.push_back(o); }
  bool A(TypeEvenementNetBase e) const {
    return std::ranges::find(Evenements, e) != Evenements.end();
  }
};

using essai::TJournalEssai;

// Records what the opening reports for each mode it tries. It takes no decision itself, so the
// order in Issues is that of the code under test.
class TGestionVerrouillageEssai : public TObjetInterfacable,
                                  public virtual IGestionResultatVerrouillageFichier {
 public:
  TS_CLASSE(TGestionVerrouillageEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionResultatVerrouillageFichier)
  TGestionVerrouillageEssai() : TObjetInterfacable(true) {}
  // (mode, next mode) for a failure; (mode, mode) for a success.
  std::vector<std::tuple<bool, TypeModeOuvertureFichier, TypeModeOuvertureFichier>> Issues;
  // The last argument is the mode that will be tried next. After the last refusal it is GOF_Aucun,
  // which ModesOuvertureEssayesDansLOrdre checks.
  void EchecOuverture(TNetBase*, TypeModeOuvertureFichier m, IFichierNetBase*,
                      TypeModeOuvertureFichier s) override {
    Issues.emplace_back(false, m, s);
  }
  void SuccesOuverture(TNetBase*, TypeModeOuvertureFichier m) override {
    Issues.emplace_back(true, m, m);
  }
};

// A compaction that touches no file and gives the answer chosen at construction. Appels shows
// whether the reader asks again once it has had its answer.
class TCompactageEssai : public TObjetInterfacable, public virtual ICompactageNetBase {
 public:
  TS_CLASSE(TCompactageEssai, TObjetInterfacable)
  TS_INTERFACES(ICompactageNetBase)
  explicit TCompactageEssai(bool AReussite) : TObjetInterfacable(true), FReussite(AReussite) {}
  int32_t Appels = 0;
  bool Compacter(const UString&, TypeProduitCorvalis, IProgression*, const TypeVersion&) override {
    ++Appels;
    return FReussite;
  }

 private:
  bool FReussite;
};

// A container whose flush fails on demand.
class TFichierFlushEssai : public essai::TFichierNetBaseNeutre {
 public:
  TS_CLASSE(TFichierFlushEssai, essai::TFichierNetBaseNeutre)
  TFichierFlushEssai() : TFichierNetBaseNeutre(u"/nulle/part.nbe", nullptr) {}
  // The container says it has unwritten commands for as long as DonneesNonEcrites stays true, and
  // a successful Flush is what clears it.
  bool CommandesEcritesDepuisFlush() override { return DonneesNonEcrites; }
  void Flush() override {
    // Counted before the failure is raised, so Flushs counts attempts. When Echec is set, the
    // throw also leaves DonneesNonEcrites true, as data that never reached the disk would be.
    ++Flushs;
    if (Echec) throw EExceptionEcritureFichierPhysique(Nouveau<TErreur>(u"disque"));
    DonneesNonEcrites = false;
  }
  bool DonneesNonEcrites = false;
  bool Echec = false;
  int32_t Flushs = 0;
};

// Raised by the tests as an exception neither Exception nor std::exception.
struct TExceptionEtrangere {};

// Stands for the corrective patches: it notes whether each run was forced, then either reports one
// fixed message or raises.
class TPatcheursEssai : public TObjetInterfacable, public virtual IListePatcheursNetBase {
 public:
  TS_CLASSE(TPatcheursEssai, TObjetInterfacable)
  TS_INTERFACES(IListePatcheursNetBase)
  TPatcheursEssai() : TObjetInterfacable(true) {}
  std::vector<bool> Forces;
  bool LeverEtrangere = false;
  void Executer(TNetBase*, bool AForce, IPtr<IErreur>& ARapport) override {
    // Noted before the possible throw, so a run that raises is still counted.
    Forces.push_back(AForce);
    if (LeverEtrangere) throw TExceptionEtrangere{};
    // This message is the leaf that the report tests look for under "PATCHS CORRECTIFS".
    ARapport = Nouveau<TErreur>(u"patch appliqué");
  }
};

// Raises from the post-read or pre-write control as told.
class TControleurEssai : public TObjetInterfacable,
                         public virtual IControleurPostLecture,
                         public virtual IControleurPreEcriture {
 public:
  TS_CLASSE(TControleurEssai, TObjetInterfacable)
  TS_INTERFACES(IControleurPostLecture, IControleurPreEcriture)
  enum TypeLevee { Rien, Abandon, Autre, Standard, Etrangere };
  // The same object serves after a read or before a write. Both controls go through Lever, so
  // Appels counts them together.
  explicit TControleurEssai(TypeLevee ALevee) : TObjetInterfacable(true), FLevee(ALevee) {}
  int32_t Appels = 0;
  void ControlerApresLecture(TNetBase*, IPtr<IErreur>&) override { Lever(); }
  void ControlerAvantEcriture(TNetBase*) override { Lever(); }

 private:
  // Raises one of four kinds, chosen to part how the read treats them: its own abandon exception,
  // another library exception, a std::exception, and a type related to none of these. Rien falls
  // through every test and returns normally.
  void Lever() {
    // Comes first, so that a control that raises is counted too.
    ++Appels;
    if (FLevee == Abandon)
      throw EExceptionAbandonLecture(CausePreRenseignee, Nouveau<TErreur>(u"contrôle refusé"));
    if (FLevee == Autre) throw EInvalidOperation(u"contrôle en panne");
    if (FLevee == Standard) throw std::runtime_error("contrôle hors service");
    if (FLevee == Etrangere) throw TExceptionEtrangere{};
  }
  TypeLevee FLevee;
};

// A stream formatter whose stream cannot be copied out.
class TFormateurEtranger : public TBinaryFormatter {
 public:
  TS_CLASSE(TFormateurEtranger, TBinaryFormatter)
  using TBinaryFormatter::TBinaryFormatter;
  // Fails at the copying of the stream, before any data of the base has been decoded, with a type
  // that a handler for std::exception does not catch.
  int32_t LireFlux(TStream*) override { throw TExceptionEtrangere{}; }
};

// A progress display without a screen. It keeps each title in order, since the test wants the
// first one, and the last maximum set.
class TProgressionEssai : public TObjetInterfacable, public virtual IProgression {
 public:
  TS_CLASSE(TProgressionEssai, TObjetInterfacable)
  TS_INTERFACES(IProgression)
  TProgressionEssai() : TObjetInterfacable(true) {}
  std::vector<UString> Titres;
  uint32_t Valeur = 0, Max = 0;
  bool Visible = false;
  // Never interrupted, so a read that stops in these tests stops for another reason.
  bool EstInterrompu() override { return false; }
  void SetChangeTitre(const UString& ATitre) override { Titres.push_back(ATitre); }
  void SetTexteInfoProgression(const UString&) override {}
  uint32_t GetValeur() override { return Valeur; }
  void SetValeur(uint32_t v) override { Valeur = v; }
  uint32_t GetValeurMin() override { return 0; }
  void SetValeurMin(uint32_t) override {}
  uint32_t GetValeurMax() override { return Max; }
  void SetValeurMax(uint32_t v) override { Max = v; }
  // Adds to the value without holding it to Max.
  void Progresser(uint32_t d) override { Valeur += d; }
  void SetOptions(TCvPatienceOptions) override {}
  TCvPatienceOptions GetOptions() override { return {}; }
  bool EstVisible() override { return Visible; }
  void Afficher() override { Visible = true; }
  void Masquer() override { Visible = false; }
};

// A result and those below it as "message{sub-result}{sub-result}"; a
// result met again below itself is written "<cycle>", not walked.
std::string ArbreDe(IResultat* AResultat, std::vector<IInterface*>& AChemin) {
  // Only the results on the way down from the root are searched. A result found twice in separate
  // branches is therefore written twice, which is how an error reported two times shows up in the
  // expected strings.
  if (std::ranges::find(AChemin, Identite(AResultat)) != AChemin.end()) return "<cycle>";
  AChemin.push_back(Identite(AResultat));
  std::string s = VersUtf8(AResultat->GetMessage());
  for (const auto& r : AResultat->GetResultats()) s += "{" + ArbreDe(r.get(), AChemin) + "}";
  // Takes the result off the path once its branch is done. Without this, a result shared by two
  // sister branches would be written "<cycle>" the second time.
  AChemin.pop_back();
  return s;
}
template <class T>
std::string Arbre(const IPtr<T>& AResultat) {
  std::vector<IInterface*> LChemin;
  // No result at all gives an empty string, so a test can compare a report that was never filled
  // without checking the pointer first.
  return AResultat ? ArbreDe(AResultat.get(), LChemin) : std::string();
}

// What must survive a write and a read: the records and the last Ident given in each table. Record
// numbers are left out, so a reader may place records elsewhere and still compare equal.
struct TContenu {
  std::vector<std::pair<uint32_t, UString>> Classes;
  std::vector<std::tuple<uint32_t, UString, uint32_t>> Eleves;
  uint32_t DernierClasse = 0, DernierEleve = 0;
  friend bool operator==(const TContenu&, const TContenu&) = default;
};

TContenu ContenuDe(TBaseNBXi* ABase) {
  TContenu c;
  // Ranks run from 1 to NbArticles, both included. A rank is not a record number: after a deletion
  // the two may part, hence the step through NumeroDeRang.
  for (int32_t r = 1; r <= ABase->Classes->NbArticles(); ++r) {
    TypeClasseNB a;
    ABase->Classes->Lire(ABase->Classes->NumeroDeRang(r), a);
    c.Classes.emplace_back(a.Ident, a.Nom);
  }
  for (int32_t r = 1; r <= ABase->Eleves->NbArticles(); ++r) {
    TypeEleveNB a;
    ABase->Eleves->Lire(ABase->Eleves->NumeroDeRang(r), a);
    c.Eleves.emplace_back(a.Ident, a.Nom, a.NumeroClasse);
  }
  // Sorted by Ident first, then by name, so that two bases with the same records in another rank
  // order are equal.
  std::ranges::sort(c.Classes);
  std::ranges::sort(c.Eleves);
  // Compared apart from the records: when the last record was deleted, the highest Ident still
  // present is lower than the last one given.
  c.DernierClasse = ABase->Classes->DernierIdent();
  c.DernierEleve = ABase->Eleves->DernierIdent();
  return c;
}

class NetBaseTest : public essai::DossierEssai {
 protected:
  // A stored base with its in-memory base; the stored base goes first.
  struct TBase {
    // A plain pointer to an object made by CreerNonCompte: no count keeps it, and Liberer ends it
    // with Detruire.
    TBaseNBXi* Xi = nullptr;
    IPtr<TNetBaseNB> Net;
    TEcouteur Ecouteur;
    TGestionnaireInvocateursMultiples Notifications;
    TBase() = default;
    // A copy would destroy Xi a second time, and the subscriptions made in Nouvelle point at the
    // Ecouteur of this very object.
    TBase(const TBase&) = delete;
    ~TBase() { Liberer(); }
    // Runs in the body of the destructor, before the members go, so Ecouteur and Notifications are
    // still there for whatever the stored base announces while it is released. Setting both
    // pointers to null makes a second call harmless.
    void Liberer() {
      // The stored base was built on Xi and still acts on it when it goes:
      // ProxiesInstallesDansLaBaseEnMemoire sees it take its proxy list out of Xi. Destroying Xi
      // first would leave it with a dead pointer.
      Net = nullptr;
      if (Xi) Xi->Detruire();
      Xi = nullptr;
    }
  };

  void SetUp() override {
    DossierEssai::SetUp();
    Fichier = CheminU("ecole.nbe");
  }
  // These three are static and outlive the test. A test that stops at a failed ASSERT never
  // reaches its own reset, and the next test would then read or write with a failure still armed
  // or under a wrong program version.
  void TearDown() override {
    essai::TNetXiNB<TypeClasseNB>::LeverAuLireEntete() = false;
    essai::TNetFormatterNB::EchecEcriture() = false;
    TNetBaseNB::VersionProgramme() = TypeVersion{2, 1, 0, 0};
    DossierEssai::TearDown();
  }

  // Builds a base that has read nothing and has no file yet, with its listener subscribed. The
  // result is a unique_ptr because the listeners and the stored base hold addresses inside the
  // TBase, which must not move.
  std::unique_ptr<TBase> Nouvelle(IPtr<TPersonnalisationNB> APersonnalisation = nullptr,
                                  uint32_t AEtats = 0) {
    auto b = std::make_unique<TBase>();
    b->Xi = CreerNonCompte<TBaseNBXi>();
    if (!APersonnalisation) APersonnalisation = Nouveau<TPersonnalisationNB>();
    b->Net = Nouveau<TNetBaseNB>(
        0u, b->Xi, AEtats, IPtr<IPersonnalisationNetBase>(APersonnalisation), &b->Notifications);
    // Two separate channels: the events of the stored base come from its own manager, the open and
    // close notifications from the one passed to its constructor.
    b->Net->GetGestionnaireInvocateurs()->GetInvocateurMultipleType<TEvenementNetBase>()->Abonner(
        PtrMethode<&TEcouteur::SurEvenement>(&b->Ecouteur));
    b->Notifications.GetInvocateurMultipleType<TNotifOpenCloseBaseXi>()->Abonner(
        PtrMethode<&TEcouteur::SurNotification>(&b->Ecouteur));
    return b;
  }

  static uint32_t Classe(TBase& b, const char16_t* ANom) {
    TypeClasseNB c;
    c.Nom = ANom;
    b.Xi->Classes->CreerArticle(c);
    // CreerArticle writes the Ident it gave into the record, so it is read after the call.
    return c.Ident;
  }
  // AIdentClasse links the pupil to a class by Ident, not by record number. The tests pass 0 when
  // no class matters.
  static uint32_t Eleve(TBase& b, const char16_t* ANom, uint32_t AIdentClasse) {
    TypeEleveNB e;
    e.Nom = ANom;
    e.NumeroClasse = AIdentClasse;
    b.Xi->Eleves->CreerArticle(e);
    return e.Ident;
  }

  // A base with two classes (one deleted in between), two pupils (one
  // deleted last), written to Fichier by a creation. Returns its content.
  TContenu EcrireBaseEssai(UString* AIdentifiant = nullptr) {
    auto b = Nouvelle();
    IPtr<IErreur> e;
    // Ends a read that had no file, which leaves an empty base ready to take records. The tests
    // that start without a file all begin with this step.
    b->Net->TerminerLecture(nullptr, true, e);
    const uint32_t c6a = Classe(*b, u"6A");
    Classe(*b, u"6B");
    const uint32_t c5a = Classe(*b, u"5A");
    // Idents are given one after the other, so c6a + 1 is the Ident of 6B. The hole it leaves
    // checks that Idents are stored, and not counted again from the records.
    b->Xi->Classes->Supprimer(b->Xi->Classes->GetNumeroParIdent(c6a + 1));
    Eleve(*b, u"Alice", c6a);
    Eleve(*b, u"Bruno", c5a);
    const uint32_t LDernier = Eleve(*b, u"Chloé", c5a);
    // Three pupils were given the Idents 1, 2 and 3 and the third is removed: two records remain
    // while the last Ident is still 3. A reader that took the highest Ident present would find 2,
    // and would give 3 a second time.
    b->Xi->Eleves->Supprimer(b->Xi->Eleves->GetNumeroParIdent(LDernier));
    b->Net->CreerBase(Fichier, {}, e, {}, nullptr);
    // EXPECT and not ASSERT, because this method returns a value and a fatal assertion needs a
    // void function.
    EXPECT_TRUE(b->Net->EstChargee());
    EXPECT_FALSE(b->Net->EstModifiee());
    if (AIdentifiant) *AIdentifiant = b->Net->GetIdentifiantBase();
    // Taken from the base in memory, not from the file, so a later comparison covers both the
    // write and the read.
    return ContenuDe(b->Xi);
  }

  // Hides the Lire of DossierEssai, which returns the contents of a file. Tests that want the raw
  // bytes therefore name DossierEssai::Lire in full.
  void Lire(TBase& b, const TypeModesOuverture& AModes = {},
            IGestionResultatVerrouillageFichier* AGestion = nullptr) {
    // The report is dropped here. Tests that examine it call LireBaseDepuisFichiers themselves.
    IPtr<IErreur> e;
    b.Net->LireBaseDepuisFichiers(Fichier, AModes, e, nullptr, AGestion, {}, nullptr);
  }

  // The base of Fichier as a stream read takes it.
  std::vector<uint8_t> OctetsFlux() {
    // Needs a readable base in Fichier. It must be called before a test spoils that file.
    auto b = Nouvelle();
    Lire(*b);
    TMemoryStream LFlux;
    // Declared after LFlux and so released before it: the formatter holds a plain pointer to the
    // stream.
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    IPtr<IErreur> e;
    b->Net->Ecrire(f.get(), nullptr, e);
    return LFlux.Octets();
  }
  // Reads a whole base from AOctets, with the users' parameters of
  // AParametres when given.
  static void LireFlux(TBase& b, std::vector<uint8_t> AOctets, IPtr<IErreur>& AErreur,
                       IBinaryFormatter* AParametres = nullptr) {
    // AOctets came by value, so the caller's vector can serve for another read.
    TMemoryStream LFlux(std::move(AOctets));
    // The version and the FluxBaseComplete state are both in place before the read starts.
    // SetVersion is what sets up the stored tables for that version, and the bytes are decoded
    // into them.
    b.Net->SetVersion(TNetBaseNB::VersionProgramme(), false);
    b.Net->AjouterEtat(EtatsNetBase::FluxBaseComplete);
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    b.Net->LireBaseDepuisStream(f.get(), AParametres, AErreur, nullptr);
  }

  UString Fichier;
};

TEST_F(NetBaseTest, UneBaseEcriteEstRelueIdentique) {
  UString LIdentifiant;
  const TContenu LEcrit = EcrireBaseEssai(&LIdentifiant);
  // Three classes were created and one deleted.
  ASSERT_EQ(LEcrit.Classes.size(), 2u);
  ASSERT_EQ(LEcrit.DernierEleve, 3u);  // the deleted last pupil's Ident stays used

  auto b = Nouvelle();
  Lire(*b);
  EXPECT_TRUE(b->Net->EstChargee());
  EXPECT_FALSE(b->Net->EstModifiee());
  EXPECT_EQ(ContenuDe(b->Xi), LEcrit);
  EXPECT_EQ(b->Net->GetIdentifiantBase(), LIdentifiant);
  EXPECT_EQ(b->Net->GetModeOuverture(), GOF_LectureEcriture);
  EXPECT_EQ(b->Net->GetChemin(), Fichier);

  // The index and the reference work on what was read.
  TypeClasseNB LCle;
  LCle.Nom = u"5A";
  // A search by name, for which no other field of LCle is filled. Its result is a record number, 0
  // when nothing is found.
  const uint32_t n5a = b->Xi->Classes->IndexNom->Chercher(&LCle, 1);
  ASSERT_NE(n5a, 0u);
  // Bruno is in 5A, so the class counts as referenced. This holds only if the links between pupils
  // and classes were set up again by the read.
  EXPECT_TRUE(b->Xi->Classes->EstReference(n5a));
  TypeClasseNB LDouble;
  LDouble.Nom = u"5A";
  // A second class named 5A must be refused, which shows that the index was filled by the read and
  // guards new records too.
  EXPECT_ANY_THROW(b->Xi->Classes->CreerArticle(LDouble));

  // A change opens the work session; the next write closes it.
  Classe(*b, u"4C");
  EXPECT_TRUE(b->Net->EstModifiee());
  IPtr<IErreur> e;
  // No path is given: the base is written to the file it was read from.
  b->Net->EnregistrerBase({}, e, 0, nullptr);
  EXPECT_FALSE(b->Net->EstModifiee());

  // Read in order: events and notifications of the in-memory base.
  const auto& v = b->Ecouteur.Evenements;
  // The place of the first occurrence. The list also holds the events of the write just made,
  // which came after those of the read.
  auto Pos = [&](TypeEvenementNetBase x) { return std::ranges::find(v, x) - v.begin(); };
  EXPECT_LT(Pos(evt_AvantLectureDonnees), Pos(evt_FinLectureDonnees));
  EXPECT_LT(Pos(evt_FinLectureDonnees), Pos(evt_ChargementBaseChange));
  EXPECT_LT(Pos(evt_ChargementBaseChange), Pos(evt_FinLectureBase));
  EXPECT_TRUE(b->Ecouteur.A(evt_ReussiteEcritureBase));
  // The whole list is compared: one opening gives exactly these two, and the write adds none.
  EXPECT_EQ(b->Ecouteur.Notifications,
            (std::vector<TypeOperationOuverture>{cNotifAvantOuverture, cNotifApresOuverture}));
}

TEST_F(NetBaseTest, VersionDuFichierAccepteeOuRefusee) {
  struct TCas {
    TypeVersion VersionFichier;
    bool Refuse;
    bool NouvelIdentifiant;
  };
  // The program is 2.1.0.0.
  const TCas LCas[] = {
      {{2, 2, 0}, true, false},                                // later third number
      {{3, 0}, true, false},                                   // later major
      {{2, 1, 0, 9}, false, false},                            // fourth number alone
      {{2, 1, 0}, false, false},    {{2, 0, 5}, false, true},  // older: converted, new identifier
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.VersionFichier.EnChaine()));
    TNetBaseNB::VersionProgramme() = c.VersionFichier;
    UString LIdentifiant;
    const TContenu LEcrit = EcrireBaseEssai(&LIdentifiant);
    TNetBaseNB::VersionProgramme() = TypeVersion{2, 1, 0, 0};
    auto b = Nouvelle();
    if (c.Refuse) {
      try {
        Lire(*b);
        ADD_FAILURE() << "accepted";
      } catch (const EExceptionNet& x) {
        EXPECT_EQ(x.Message(), u"Lecture de base ultérieure impossible");
      }
      EXPECT_FALSE(b->Net->EstChargee());
      EXPECT_FALSE(b->Net->FichierAccessible());
      // A refused base has no content to compare. The next turn writes the same file again, so the
      // refusal must also have let go of it.
      continue;
    }
    Lire(*b);
    EXPECT_EQ(ContenuDe(b->Xi), LEcrit);
    // The two versions part here: the one of the file stays as it was read, while the base in
    // memory takes that of the program. For a file in 2.0.5 they are 2.0.5 and 2.1.0.0.
    EXPECT_EQ(b->Net->GetVersionFichier(), c.VersionFichier);
    EXPECT_EQ(b->Net->GetVersion(), TNetBaseNB::VersionProgramme());
    EXPECT_EQ(b->Net->GetIdentifiantBase() != LIdentifiant, c.NouvelIdentifiant);
    EXPECT_EQ(b->Net->GetConvertisseurs(), nullptr);  // held during the read only
  }
}

TEST_F(NetBaseTest, FichierCorrompuAbandonneLaLectureEtFermeLaBase) {
  EcrireBaseEssai();
  const std::string LSain = DossierEssai::Lire("ecole.nbe");
  struct TCas {
    const char* Nom;
    std::string Contenu;
  };
  std::string LMarqueur = LSain;
  // The last marker, not the first: the records before it are read without error, so the tables
  // hold something by the time the read fails. Finding them empty afterwards then proves that the
  // base was cleared.
  const size_t p = LMarqueur.rfind("ArTi");
  ASSERT_NE(p, std::string::npos);
  // One byte replaced by another: the length stays right, and the marker check alone can notice.
  LMarqueur[p] = 'X';
  const TCas LCas[] = {
      {"tronqué", LSain.substr(0, LSain.size() - 7)},
      {"marqueur d'article", LMarqueur},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Ecrire("ecole.nbe", c.Contenu);
    auto b = Nouvelle();
    try {
      Lire(*b);
      ADD_FAILURE() << "read";
    } catch (const EExceptionAbandonLecture& x) {
      EXPECT_EQ(x.Cause(), ErreurInconnue);
    }
    EXPECT_FALSE(b->Net->EstChargee());
    EXPECT_FALSE(b->Net->AEtat(EtatsNetBase::Lecture));
    // The path is forgotten along with the contents, so the base no longer points to the file that
    // failed.
    EXPECT_TRUE(b->Net->GetChemin().empty());
    EXPECT_FALSE(b->Net->FichierAccessible());
    EXPECT_EQ(b->Xi->Classes->NbArticles(), 0);
    EXPECT_EQ(b->Xi->Eleves->NbArticles(), 0);
    EXPECT_TRUE(b->Ecouteur.A(evt_AvantFermetureBase));
    // Checked while b is still alive: the file must be let go by the failed read itself, not by
    // the destruction of the base.
    EXPECT_FALSE(TFichierReseau::EstOuvertAilleurs(Fichier));
  }
}

TEST_F(NetBaseTest, UnEchecDeLectureRapporteChaqueErreurUneFois) {
  EcrireBaseEssai();
  // An article marker spoilt, in the file and in the stream.
  auto Abimer = [](auto& AOctets) {
    const std::string LMarqueur = "ArTi";
    auto p = std::search(AOctets.begin(), AOctets.end(), LMarqueur.begin(), LMarqueur.end());
    ASSERT_NE(p, AOctets.end());
    *p = 'X';
  };
  // Before the file is spoilt, because OctetsFlux reads that file to make the stream.
  std::vector<uint8_t> LFlux = OctetsFlux();
  Abimer(LFlux);
  std::string LFichier = DossierEssai::Lire("ecole.nbe");
  Abimer(LFichier);
  Ecrire("ecole.nbe", LFichier);
  // Builds the expected tree of one failed read, in the form written by Arbre. A stream has no
  // file name, so ANom is then empty and the text has a space just before its brace.
  auto Lecture = [](const std::string& ANom) {
    return "Erreur lecture base{TNetFichier.Lire : Erreur de lecture " + ANom +
           "{Erreur de lecture donnees{CLASSES - Canary article non vérifié (décalage ?)}}}";
  };
  // The file read raises its whole report; the stream read, the error of
  // the read of its data.
  struct TCas {
    // Rapport is what the out parameter holds after the call, Levee what the exception carries.
    // They are the same for a file and differ for a stream.
    bool Flux;
    std::string Rapport;
    std::string Levee;  // the error that the exception carries
    std::string Message;
  };
  // The message says where reading stopped (the test layout names no
  // section) and, for a file, that it was left as it was.
  const std::string LLieu =
      "section de données n° 1, octet 104 : CLASSES - Canary article non vérifié (décalage ?)";
  const std::string LIllisible = "Lecture de ce fichier de données impossible ! (";
  const std::string LFichierLu =
      "Erreurs LireBaseDepuisFichiers{" + Lecture(Chemin("ecole.nbe")) + "}";
  // The two messages differ by the path in front of the place and by the closing sentence, which
  // speaks of a file and has no sense for a stream.
  const TCas LCas[] = {
      {false, LFichierLu, LFichierLu,
       LIllisible + Chemin("ecole.nbe") + " : " + LLieu + ") Le fichier n'a pas été modifié."},
      {true, "Erreurs LireBaseDepuisStream{" + Lecture("") + "}", Lecture(""),
       LIllisible + LLieu + ")"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Flux ? "flux" : "fichier");
    auto b = Nouvelle();
    // An out parameter that must be filled even when the call raises. It is read after the handler
    // for that reason.
    IPtr<IErreur> e;
    try {
      if (c.Flux)
        LireFlux(*b, LFlux, e);
      else
        b->Net->LireBaseDepuisFichiers(Fichier, {}, e, nullptr, nullptr, {}, nullptr);
      ADD_FAILURE() << "read";
    } catch (const EExceptionAbandonLecture& x) {
      EXPECT_EQ(Arbre(x.GetResultat()), c.Levee);
      EXPECT_EQ(VersUtf8(x.Message()), c.Message);
    }
    // The comparison covers the entire tree, so an error added a second time would appear as one
    // more pair of braces and fail.
    EXPECT_EQ(Arbre(e), c.Rapport);
  }
}

// An Ident of 2^31 or more would read as temporary and be left out of the
// next write: a file that holds one is refused as a damaged base, with
// where reading stopped, whether its table is read one by one or in lots.
TEST_F(NetBaseTest, UnIdentDe2Puissance31EstRefuseALaLecture) {
  // 3 records stay below the threshold for reading in lots, and the threshold plus 10 goes above
  // it, so both ways of reading meet the bad Ident.
  for (const int32_t LNombre : {3, int32_t(TNetXi::KSeuilLectureParallele) + 10}) {
    SCOPED_TRACE(LNombre);
    {
      // In a block of its own, so that this base is gone and its hold on the file released before
      // the bytes are changed.
      auto b = Nouvelle();
      IPtr<IErreur> e;
      b->Net->TerminerLecture(nullptr, true, e);
      // With 3 records, i = 1 is the one before last. The last Ident is set to 0x7ABCDEEF, so that
      // record gets 0x7ABCDEF0 and the one after it 0x7ABCDEF1. The last Ident of the table,
      // stored as well, thus differs from the one searched for.
      for (int32_t i = 0; i < LNombre; ++i) {
        // The one before last gets an Ident that no other bytes of the file hold.
        if (i == LNombre - 2) b->Xi->Classes->SetDernierIdent(0x7ABCDEEF);
        // Each name has its own number, since the index refuses two classes with the same name.
        Classe(*b, (u"C" + DepuisUtf8(std::to_string(i))).c_str());
      }
      b->Net->CreerBase(Fichier, {}, e, {}, nullptr);
      ASSERT_TRUE(b->Net->EstChargee());
    }
    // The file as a writer that kept such an Ident would have made it.
    std::string LOctets = DossierEssai::Lire("ecole.nbe");
    // 0x7ABCDEF0 with its lowest byte first, as the file stores it.
    const std::string LValide = "\xF0\xDE\xBC\x7A";
    const size_t p = LOctets.find(LValide);
    ASSERT_NE(p, std::string::npos);
    // A second match would mean that the byte changed below might not belong to the Ident.
    ASSERT_EQ(LOctets.find(LValide, p + 1), std::string::npos);
    // The fourth byte is the highest one. Going from 7A to FA sets its top bit and adds 2^31:
    // 0x7ABCDEF0 becomes 0xFABCDEF0, which is the 4206681840 of the expected message.
    LOctets[p + 3] = '\xFA';
    Ecrire("ecole.nbe", LOctets);
    auto b = Nouvelle();
    try {
      Lire(*b);
      ADD_FAILURE() << "read";
    } catch (const EExceptionAbandonLecture& x) {
      const std::string m = VersUtf8(x.Message());
      // rfind from position 0 matches at the very start or not at all, so this tests a prefix. The
      // byte number that follows is left out, as it changes with the number of records.
      EXPECT_EQ(m.rfind("Lecture de ce fichier de données impossible ! (" + Chemin("ecole.nbe") +
                            " : section de données n° 1, octet ",
                        0),
                0u)
          << m;
      EXPECT_NE(m.find(" : CLASSES - Ident 4206681840 hors limites : les Idents stockés sont "
                       "inférieurs à 2^31) Le fichier n'a pas été modifié."),
                std::string::npos)
          << m;
    }
    EXPECT_FALSE(b->Net->EstChargee());
    // The refused read must not have repaired or rewritten anything: the file is byte for byte the
    // one just prepared.
    EXPECT_EQ(DossierEssai::Lire("ecole.nbe"), LOctets);
  }
}

TEST_F(NetBaseTest, FichierDetenuParUnAutreProcessus) {
  EcrireBaseEssai();
  // The holder takes the file exclusively, so even a read-only opening has no chance.
  essai::TDetenteur LDetenteur(Fichier, GOF_LectureEcritureExclusive);
  // Without this check, a holder that failed to open the file would make the test fail further
  // down for a misleading reason.
  ASSERT_TRUE(LDetenteur.Ouvert());
  auto b = Nouvelle();
  try {
    Lire(*b);
    ADD_FAILURE() << "read";
  } catch (const EExceptionNet& x) {
    // A clear message is expected when no modes and no manager are given. With a list of modes,
    // the next test expects the lock exception instead.
    EXPECT_EQ(x.Message(), u"Le fichier est utilisé par un autre processus");
  }
  EXPECT_FALSE(b->Net->EstChargee());
}

TEST_F(NetBaseTest, ModesOuvertureEssayesDansLOrdre) {
  const TContenu LEcrit = EcrireBaseEssai();
  // The other process writes: this one may only read.
  essai::TDetenteur LDetenteur(Fichier, GOF_LectureEcriture);
  ASSERT_TRUE(LDetenteur.Ouvert());
  {
    auto g = Nouveau<TGestionVerrouillageEssai>();
    auto b = Nouvelle();
    // The first mode clashes with the other writer and the second does not: one failure that
    // announces read-only as the next mode, then one success.
    Lire(*b, {GOF_LectureEcriture, GOF_LectureSeule}, g.get());
    using T = std::tuple<bool, TypeModeOuvertureFichier, TypeModeOuvertureFichier>;
    EXPECT_EQ(g->Issues, (std::vector<T>{T{false, GOF_LectureEcriture, GOF_LectureSeule},
                                         T{true, GOF_LectureSeule, GOF_LectureSeule}}));
    EXPECT_EQ(b->Net->GetModeOuverture(), GOF_LectureSeule);
    EXPECT_EQ(ContenuDe(b->Xi), LEcrit);
  }
  // Every mode refused: the last failure is raised, nothing is read.
  auto g = Nouveau<TGestionVerrouillageEssai>();
  auto b = Nouvelle();
  // Both modes write, so both are refused by the other process.
  EXPECT_THROW(Lire(*b, {GOF_LectureEcriture, GOF_LectureEcritureExclusive}, g.get()),
               EExceptionVerrouillageFichier);
  ASSERT_EQ(g->Issues.size(), 2u);
  // No mode is left after the second failure, and the manager is told so.
  EXPECT_EQ(std::get<2>(g->Issues[1]), GOF_Aucun);
  EXPECT_FALSE(b->Net->EstChargee());
  // The refusal comes before any data is touched, hence no event for the start of the data read.
  EXPECT_FALSE(b->Ecouteur.A(evt_AvantLectureDonnees));
  EXPECT_EQ(b->Xi->Classes->NbArticles(), 0);
}

TEST_F(NetBaseTest, UneSeuleCompactationPuisAbandon) {
  EcrireBaseEssai();
  // Makes each read of the table header fail, also the one that follows a compaction. TearDown
  // puts it back.
  essai::TNetXiNB<TypeClasseNB>::LeverAuLireEntete() = true;
  // When the compaction succeeds, the read starts again and fails again, and must not ask for
  // another one. When it fails, the read gives up at once. Both ways make one call.
  for (bool LReussite : {true, false}) {
    SCOPED_TRACE(LReussite);
    auto c = Nouveau<TCompactageEssai>(LReussite);
    auto b = Nouvelle();
    b->Net->SetCompactage(IPtr<ICompactageNetBase>(c));
    EXPECT_THROW(Lire(*b), EExceptionAbandonLecture);
    EXPECT_EQ(c->Appels, 1);
    EXPECT_FALSE(b->Net->EstChargee());
    EXPECT_FALSE(TFichierReseau::EstOuvertAilleurs(Fichier));
  }
}

TEST_F(NetBaseTest, EcritureEchoueeNeTerminePasLaSessionEtGardeLAncienFichier) {
  const TContenu LEcrit = EcrireBaseEssai();
  {
    auto b = Nouvelle();
    Lire(*b);
    Classe(*b, u"3B");
    // Set after the read, and static: it stays on until it is put back below.
    essai::TNetFormatterNB::EchecEcriture() = true;
    IPtr<IErreur> e;
    EXPECT_THROW(b->Net->EnregistrerBase({}, e, 0, nullptr), EExceptionEcritureFichier);
    // The work session stays open, so the change is still known as unsaved and a later write can
    // take it.
    EXPECT_TRUE(b->Net->EstModifiee());
    EXPECT_TRUE(b->Ecouteur.A(evt_EchecEcritureBase));
    EXPECT_FALSE(b->Ecouteur.A(evt_ReussiteEcritureBase));
    // A state left on after the exception would make the base look as if it were still being
    // written.
    EXPECT_FALSE(b->Net->AEtat(EtatsNetBase::Ecriture));
    EXPECT_FALSE(b->Net->AEtat(EtatsNetBase::EcritureComplete));
    // The base keeps its file, still locked against other writers.
    EXPECT_TRUE(b->Net->FichierAccessible());
    // Another process asks to write and must be refused: the failed write gave up neither the file
    // nor its lock.
    essai::TDetenteur LAutre(Fichier, GOF_LectureEcriture);
    EXPECT_FALSE(LAutre.Ouvert());
  }
  essai::TNetFormatterNB::EchecEcriture() = false;
  // The first base went with its block and freed the file. This read must find the old contents,
  // without 3B.
  auto b = Nouvelle();
  Lire(*b);
  EXPECT_EQ(ContenuDe(b->Xi), LEcrit);
}

TEST_F(NetBaseTest, SansClasseDEcritureLEcritureEstUnEchec) {
  // The argument false gives a customisation without a class for writing.
  auto b = Nouvelle(Nouveau<TPersonnalisationNB>(false));
  IPtr<IErreur> e;
  b->Net->TerminerLecture(nullptr, true, e);
  b->Net->SetChemin(Fichier, false);
  // The steps of a creation done by hand, because CreerBase would write the base itself. The
  // Creation state is on just for the opening, as the test has not written Fichier before.
  b->Net->AjouterEtat(EtatsNetBase::Creation);
  b->Net->OuvrirFichier({GOF_LectureEcriture}, nullptr, nullptr);
  b->Net->RetirerEtat(EtatsNetBase::Creation);
  Classe(*b, u"6A");
  try {
    b->Net->EnregistrerBase({}, e, 0, nullptr);
    ADD_FAILURE() << "written";
  } catch (const EExceptionEcritureFichier& x) {
    // The missing class must come out as a write error. A quiet return would let the caller
    // believe that the base was saved.
    EXPECT_NE(x.Message().find(u"Erreur écriture base"), UString::npos);
  }
  EXPECT_TRUE(b->Net->EstModifiee());
}

TEST_F(NetBaseTest, EtatsAnnoncesAuxTablesStockeesUneFois) {
  auto b = Nouvelle();
  IPtr<IErreur> e;
  b->Net->TerminerLecture(nullptr, true, e);
  // The cast is unchecked and relies on the test base storing CLASSES in this type, whose lists
  // record the states announced.
  auto* t = static_cast<essai::TNetXiNB<TypeClasseNB>*>(b->Net->GetNetTableParNom(u"CLASSES"));
  ASSERT_NE(t, nullptr);
  // Drops what was announced while the base was being set up.
  t->EtatsAjoutes.clear();
  b->Net->AjouterEtat(EtatsNetBase::EnvoiPartiel);
  b->Net->AjouterEtat(EtatsNetBase::EnvoiPartiel);
  // This state concerns the base alone: it is not passed on to the tables, as the expected list
  // shows.
  b->Net->AjouterEtat(32);
  EXPECT_EQ(t->EtatsAjoutes, std::vector<int32_t>{EtatsNetBase::EnvoiPartiel});
  EXPECT_TRUE(t->GetEnvoiPartiel());  // through the container
  b->Net->RetirerEtat(EtatsNetBase::EnvoiPartiel);
  b->Net->RetirerEtat(EtatsNetBase::EnvoiPartiel);
  // Creation was not on, so taking it away announces nothing. The expected list holds one entry
  // for three calls.
  b->Net->RetirerEtat(EtatsNetBase::Creation);
  EXPECT_EQ(t->EtatsRetires, std::vector<int32_t>{EtatsNetBase::EnvoiPartiel});
  EXPECT_FALSE(t->GetEnvoiPartiel());
}

TEST_F(NetBaseTest, SetVersionReconstruitLesDonneesStockeesSelonLesTroisPremiersNumeros) {
  struct TCas {
    TypeVersion Version;
    bool Reconstruit;
    bool NouvelIdentifiant;
  };
  const TCas LCas[] = {
      {{2, 1, 0, 7}, false, false},
      {{2, 1, 1}, true, false},
      {{3, 0, 0}, true, true},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Version.EnChaine()));
    auto b = Nouvelle();
    b->Net->SetVersion({2, 1, 0, 0}, true);
    b->Net->NouvelIdentifiantBase();
    const UString LIdentifiant = b->Net->GetIdentifiantBase();
    const int32_t LAvant = b->Net->Instanciations;
    b->Net->SetVersion(c.Version, false);
    // Compared as changed or not, so the test does not depend on how many objects one rebuild
    // makes.
    EXPECT_EQ(b->Net->Instanciations != LAvant, c.Reconstruit);
    EXPECT_EQ(b->Net->GetIdentifiantBase() != LIdentifiant, c.NouvelIdentifiant);
    EXPECT_EQ(b->Net->GetVersion(), c.Version);
    EXPECT_EQ(b->Net->GetVersionFichier(), (TypeVersion{2, 1, 0, 0}));
    EXPECT_EQ(b->Net->GetNombreNetTables(), 2);
  }
  // An empty version leaves no stored data.
  auto b = Nouvelle();
  b->Net->SetVersion({2, 1, 0, 0}, true);
  b->Net->SetVersion({}, true);
  EXPECT_EQ(b->Net->GetNombreNetDonnees(), 0);
  EXPECT_TRUE(b->Net->GetVersionFichier().EstVide());
}

TEST_F(NetBaseTest, TableNonStockeeDansCetteVersionRecoitSeulementDesIdents) {
  auto b = Nouvelle();
  // The pupils are stored from version 3 on, and the base is set to 2.1.0.0. This must come before
  // SetVersion, which decides what tables to build.
  b->Net->VersionEleves = TypeVersion{3};
  b->Net->SetVersion({2, 1, 0, 0}, false);
  EXPECT_EQ(b->Net->GetNetTableParNom(u"ELEVES"), nullptr);
  EXPECT_NE(b->Net->GetNetTableParNom(u"CLASSES"), nullptr);
  // A table without storage still needs something to give out Idents, so a temporary persistence
  // takes the place of the stored table.
  ASSERT_NE(b->Xi->Eleves->GetPersistance(), nullptr);
  EXPECT_EQ(b->Xi->Eleves->GetPersistance()->GetNomPersistance(), u"TXiElevesNB_tmp");
  // Numbering starts at 1, as it does for a stored table.
  EXPECT_EQ(Eleve(*b, u"Alice", 0), 1u);
  EXPECT_EQ(Eleve(*b, u"Bruno", 0), 2u);
  EXPECT_FALSE(b->Net->EstModifiee());  // nothing of the file changed
}

TEST_F(NetBaseTest, CopieDeTravailPartageLaBaseSansPrendreSaPersistance) {
  auto b = Nouvelle();
  IPtr<IErreur> e;
  b->Net->TerminerLecture(nullptr, true, e);
  IPersistanceXi* LPersistance = b->Xi->Classes->GetPersistance();
  {
    // The copy lives in this block alone. The persistence is compared while it exists and again
    // after it has gone, since its destruction could also detach the tables.
    IPtr<TNetBase> c = b->Net->Cloner();
    EXPECT_TRUE(c->AEtat(EtatsNetBase::CopieDeTravail));
    EXPECT_EQ(c->GetIdentifiantBase(), b->Net->GetIdentifiantBase());
    EXPECT_EQ(c->GetVersion(), b->Net->GetVersion());
    EXPECT_EQ(c->GetBaseSource(), b->Net.get());
    EXPECT_EQ(c->GetNombreNetTables(), 2);
    EXPECT_EQ(b->Xi->Classes->GetPersistance(), LPersistance);
  }
  EXPECT_EQ(b->Xi->Classes->GetPersistance(), LPersistance);
  // The original must still hear of changes to the shared base once the copy is gone.
  Classe(*b, u"6A");
  EXPECT_TRUE(b->Net->EstModifiee());
}

TEST_F(NetBaseTest, FlushDemandeEtEchecPhysique) {
  auto f = Nouveau<TFichierFlushEssai>();
  auto p = Nouveau<TPersonnalisationNB>();
  // Given before Nouvelle, so that the base is built on this container and the test can count its
  // flushes.
  p->Conteneur = IPtr<IFichierNetBase>(f);
  auto b = Nouvelle(p);
  // True for the request that opens a wait, false while one is already waiting. Flush ends the
  // wait even when it had nothing to write, so the next request gives true again.
  EXPECT_TRUE(b->Net->DemanderFlush());
  EXPECT_FALSE(b->Net->DemanderFlush());
  b->Net->Flush();
  EXPECT_EQ(f->Flushs, 0);  // nothing unwritten
  EXPECT_TRUE(b->Net->DemanderFlush());
  f->DonneesNonEcrites = true;
  b->Net->Flush();
  EXPECT_EQ(f->Flushs, 1);

  auto j = Nouveau<TJournalEssai>();
  // Puts the test journal in the extension dictionary for this part of the test. Retirer takes it
  // out again before the events are examined.
  TInscriptionExtensions LInscription(IAdminJournalEvenement::IID, IPtr<IInterface>(j));
  f->DonneesNonEcrites = true;
  f->Echec = true;
  // Nothing was read here, so the state is set by hand. Otherwise the check that the failure
  // unloads the base would prove nothing.
  b->Net->AjouterEtat(EtatsNetBase::Chargee);
  try {
    b->Net->Flush();
    ADD_FAILURE() << "flushed";
  } catch (const EExceptionArretServeurNecessaire& x) {
    EXPECT_EQ(x.Message(), u"Erreur écriture fichier : Flush");
  }
  LInscription.Retirer();
  EXPECT_EQ(j->Evenements,
            std::vector<UString>{
                u"Base/2/Anomalie : Flush en erreur : Erreur écriture fichier : fermeture base"});
  EXPECT_FALSE(b->Net->EstChargee());
  EXPECT_TRUE(b->Ecouteur.A(evt_AvantFermetureBase));
}

TEST_F(NetBaseTest, FermerEtSauverParametresJournaliseLEchecEtFerme) {
  auto b = Nouvelle();
  IPtr<IErreur> e;
  b->Net->TerminerLecture(nullptr, true, e);
  Classe(*b, u"6A");
  auto j = Nouveau<TJournalEssai>();
  TInscriptionExtensions LInscription(IAdminJournalEvenement::IID, IPtr<IInterface>(j));
  // Makes the users' parameters fail while they are being saved, which happens on the way to
  // closing.
  b->Net->LeverSurParametres = true;
  // The failure goes to the journal and not to the caller, and the closing goes on to its end.
  EXPECT_NO_THROW(b->Net->FermerEtSauverParametres(true, {}, nullptr));
  LInscription.Retirer();
  // Fatal, because the next line reads the first event.
  ASSERT_EQ(j->Evenements.size(), 1u);
  EXPECT_NE(j->Evenements[0].find(u"paramètres utilisateurs inaccessibles"), UString::npos);
  EXPECT_FALSE(b->Net->EstChargee());
  EXPECT_EQ(b->Xi->Classes->NbArticles(), 0);
  EXPECT_EQ(b->Ecouteur.Notifications,
            (std::vector<TypeOperationOuverture>{cNotifAvantFermeture, cNotifApresFermeture}));
}

TEST_F(NetBaseTest, EstLisible) {
  auto b = Nouvelle();
  EXPECT_EQ(b->Net->EstLisible(Fichier), 0);  // missing
  Ecrire("ecole.nbe", "pas une base");
  // A file that is no base gives the same answer as a missing one: 0, and no exception.
  EXPECT_EQ(b->Net->EstLisible(Fichier), 0);
  // Writes a real base over the text file.
  EcrireBaseEssai();
  auto c = Nouvelle();
  EXPECT_EQ(c->Net->EstLisible(Fichier), 1);
}

TEST_F(NetBaseTest, LectureDepuisUnFlux) {
  const TContenu LEcrit = EcrireBaseEssai();
  // Outside the block, because the second base reads it after the first has gone.
  TMemoryStream LFlux;
  {
    auto b = Nouvelle();
    Lire(*b);
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    IPtr<IErreur> e;
    b->Net->Ecrire(f.get(), nullptr, e);
    f.reset();
    // A copy sent to a stream neither opens nor closes a work session.
    EXPECT_FALSE(b->Net->EstModifiee());
    // Into a plain stream the base goes as the very bytes of its file.
    TMemoryStream LBrut;
    b->Net->EcrireDansFlux(&LBrut, nullptr, e);
    EXPECT_FALSE(b->Net->AEtat(EtatsNetBase::EcritureFlux));
    const std::vector<uint8_t>& o = LBrut.Octets();
    EXPECT_EQ(std::string(o.begin(), o.end()), DossierEssai::Lire("ecole.nbe"));
  }
  // The write left the position at the end; without this the read would start where there is
  // nothing left.
  LFlux.Seek(0, soBeginning);
  auto b = Nouvelle();
  b->Net->SetVersion(TNetBaseNB::VersionProgramme(), false);
  b->Net->AjouterEtat(EtatsNetBase::FluxBaseComplete);
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  IPtr<IErreur> e;
  b->Net->LireBaseDepuisStream(f.get(), nullptr, e, nullptr);
  f.reset();
  EXPECT_TRUE(b->Net->EstChargee());
  // The state that marks a read from a stream belongs to the read and must go with it.
  EXPECT_FALSE(b->Net->AEtat(EtatsNetBase::LectureFlux));
  EXPECT_EQ(ContenuDe(b->Xi), LEcrit);
}

TEST_F(NetBaseTest, LectureDepuisUnFluxEnErreurRapporteSesErreursUneFois) {
  // The read reports its patch: the users' parameters then take their
  // defaults, and that step adds nothing of its own.
  EcrireBaseEssai();
  auto p = Nouveau<TPersonnalisationNB>();
  p->Patcheurs = IPtr<IListePatcheursNetBase>(Nouveau<TPatcheursEssai>());
  auto b = Nouvelle(p);
  TMemoryStream LParametres;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LParametres);
  IPtr<IErreur> e;
  // OctetsFlux uses bases of its own, which have no patches, so the one patch in the report comes
  // from this read.
  LireFlux(*b, OctetsFlux(), e, f.get());
  EXPECT_EQ(Arbre(e), "Erreurs LireBaseDepuisStream{PATCHS CORRECTIFS{patch appliqué}}");
  EXPECT_TRUE(b->Net->EstChargee());
  EXPECT_TRUE(b->Ecouteur.A(evt_FinLectureParametresUtilisateurs));
}

TEST_F(NetBaseTest, LectureDepuisUnFluxArreteeParUneExceptionEtrangere) {
  auto b = Nouvelle();
  b->Net->AjouterEtat(EtatsNetBase::FluxBaseComplete);
  TMemoryStream LFlux;
  auto f = Nouveau<TFormateurEtranger>(ENC_UTF8, false, &LFlux);
  IPtr<IErreur> e;
  // The exact type is expected: an exception the library does not know goes through without being
  // wrapped, once the states have been put back.
  EXPECT_THROW(b->Net->LireBaseDepuisStream(f.get(), nullptr, e, nullptr), TExceptionEtrangere);
  EXPECT_FALSE(b->Net->EstChargee());
  EXPECT_FALSE(b->Net->AEtat(EtatsNetBase::Lecture));
  EXPECT_FALSE(b->Net->AEtat(EtatsNetBase::LectureFlux));
}

TEST_F(NetBaseTest, PatchsForcesPourUneBaseEcriteParUneVersionAnterieure) {
  struct TCas {
    TypeVersion VersionFichier;
    bool Force;
  };
  const TCas LCas[] = {{{2, 1, 0, 3}, false}, {{2, 0, 9}, true}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.VersionFichier.EnChaine()));
    TNetBaseNB::VersionProgramme() = c.VersionFichier;
    EcrireBaseEssai();
    TNetBaseNB::VersionProgramme() = TypeVersion{2, 1, 0, 0};
    auto LPatchs = Nouveau<TPatcheursEssai>();
    auto p = Nouveau<TPersonnalisationNB>();
    p->Patcheurs = IPtr<IListePatcheursNetBase>(LPatchs);
    auto b = Nouvelle(p);
    IPtr<IErreur> e;
    b->Net->LireBaseDepuisFichiers(Fichier, {}, e, nullptr, nullptr, {}, nullptr);
    // The whole list is compared: the patches run once for each read.
    EXPECT_EQ(LPatchs->Forces, std::vector<bool>{c.Force});
    ASSERT_TRUE(e);
    bool LTrouve = false;
    // GetTousLesResultats is searched through to the end, so the test does not rely on the depth
    // at which the patch report is placed.
    for (const auto& r : e->GetTousLesResultats())
      LTrouve |= r->GetMessage() == u"PATCHS CORRECTIFS";
    EXPECT_TRUE(LTrouve);
  }
}

TEST_F(NetBaseTest, ControleApresLectureEnEchecFermeLaBase) {
  EcrireBaseEssai();
  // An abandon raised by the control keeps its own cause. Another exception is turned into an
  // abandon with the cause ErreurInconnue. The base ends closed in both cases.
  for (auto LLevee : {TControleurEssai::Abandon, TControleurEssai::Autre}) {
    SCOPED_TRACE(static_cast<int>(LLevee));
    auto c = Nouveau<TControleurEssai>(LLevee);
    auto b = Nouvelle();
    b->Net->SetControleursPostLecture({IPtr<IControleurPostLecture>(c)});
    try {
      Lire(*b);
      ADD_FAILURE() << "read";
    } catch (const EExceptionAbandonLecture& x) {
      EXPECT_EQ(x.Cause(),
                LLevee == TControleurEssai::Abandon ? CausePreRenseignee : ErreurInconnue);
    }
    // Shows that the failure did come from the control, after the data had been read, and that the
    // read was not tried again.
    EXPECT_EQ(c->Appels, 1);
    EXPECT_FALSE(b->Net->EstChargee());
    EXPECT_FALSE(b->Net->FichierAccessible());
    EXPECT_EQ(b->Xi->Classes->NbArticles(), 0);
  }
}

TEST_F(NetBaseTest, LectureArreteeParUneExceptionQuelconqueFermeLaBase) {
  EcrireBaseEssai();
  struct TCas {
    const char* Nom;
    TControleurEssai::TypeLevee Controle;
    bool PatchEtranger;
    bool Etrangere;  // the exception goes on as it is
  };
  // A std::exception is turned into an abandon that the caller can handle. The foreign type goes
  // on unchanged, whether it comes from the control or, before it, from a patch.
  const TCas LCas[] = {
      {"std::exception du contrôle", TControleurEssai::Standard, false, false},
      {"exception étrangère du contrôle", TControleurEssai::Etrangere, false, true},
      {"exception étrangère d'un patch", TControleurEssai::Rien, true, true},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    auto LPatchs = Nouveau<TPatcheursEssai>();
    LPatchs->LeverEtrangere = c.PatchEtranger;
    auto p = Nouveau<TPersonnalisationNB>();
    p->Patcheurs = IPtr<IListePatcheursNetBase>(LPatchs);
    auto b = Nouvelle(p);
    b->Net->SetControleursPostLecture(
        {IPtr<IControleurPostLecture>(Nouveau<TControleurEssai>(c.Controle))});
    // Set so that its removal can be checked at the end: a state asked for one read must not be
    // kept for the next.
    b->Net->AjouterEtat(EtatsNetBase::ForcerConversion);
    IPtr<IErreur> e;
    try {
      b->Net->LireBaseDepuisFichiers(Fichier, {}, e, nullptr, nullptr, {}, nullptr);
      ADD_FAILURE() << "read";
    } catch (const EExceptionAbandonLecture& x) {
      EXPECT_FALSE(c.Etrangere);
      EXPECT_EQ(x.Cause(), ErreurInconnue);
      // Two branches side by side: the patches had already run and reported when the control
      // failed, and its error is added after theirs instead of replacing it.
      EXPECT_EQ(Arbre(x.GetResultat()),
                "Erreurs LireBaseDepuisFichiers{PATCHS CORRECTIFS{patch appliqué}}"
                "{contrôle hors service}");
    } catch (const TExceptionEtrangere&) {
      EXPECT_TRUE(c.Etrangere);
    } catch (const std::exception& x) {
      // Last of the three handlers: it catches what the first did not name, and so reports a
      // library exception that came out without being turned into an abandon.
      ADD_FAILURE() << x.what();
    }
    EXPECT_FALSE(b->Net->EstChargee());
    EXPECT_FALSE(b->Net->FichierAccessible());
    EXPECT_FALSE(TFichierReseau::EstOuvertAilleurs(Fichier));
    EXPECT_FALSE(b->Net->AEtat(EtatsNetBase::Lecture));
    EXPECT_FALSE(b->Net->AEtat(EtatsNetBase::ForcerConversion));
    EXPECT_EQ(b->Net->GetConvertisseurs(), nullptr);
    EXPECT_EQ(b->Xi->Classes->NbArticles(), 0);
    EXPECT_TRUE(b->Ecouteur.A(evt_AvantFermetureBase));
  }
}

TEST_F(NetBaseTest, ControleAvantEcritureArreteLEcriture) {
  const TContenu LEcrit = EcrireBaseEssai();
  {
    auto b = Nouvelle();
    Lire(*b);
    Classe(*b, u"3B");
    auto c = Nouveau<TControleurEssai>(TControleurEssai::Autre);
    b->Net->SetControleursPreEcriture({IPtr<IControleurPreEcriture>(c)});
    IPtr<IErreur> e;
    // Unlike a control after a read, this one is not wrapped: its own exception reaches the
    // caller. The write still counts as failed, with its event and with the session left open.
    EXPECT_THROW(b->Net->EnregistrerBase({}, e, 0, nullptr), EInvalidOperation);
    EXPECT_TRUE(b->Net->EstModifiee());
    EXPECT_TRUE(b->Ecouteur.A(evt_EchecEcritureBase));
  }
  auto b = Nouvelle();
  Lire(*b);
  // The control ran before the file was touched, so the class 3B is absent and the rest is as it
  // was.
  EXPECT_EQ(ContenuDe(b->Xi), LEcrit);
}

TEST_F(NetBaseTest, ProxiesInstallesDansLaBaseEnMemoire) {
  auto b = Nouvelle();
  // The stored base puts its own list into the base in memory as soon as it is built.
  EXPECT_EQ(b->Xi->ListeProxies(), b->Net->GetListeProxies());
  auto* LSeconde = new TListeProxiesServicesInvocables();
  b->Net->SetSecondeListeProxies(LSeconde);
  // The second list takes the place of the first in the base in memory.
  EXPECT_EQ(b->Xi->ListeProxies(), LSeconde);
  auto* LPropre = new TListeProxiesServicesInvocables();
  b->Net->SetListeProxies(LPropre);
  EXPECT_EQ(b->Net->GetListeProxies(), LPropre);
  // Changing the list of the stored base does not disturb the second one, which keeps its priority
  // in Xi.
  EXPECT_EQ(b->Xi->ListeProxies(), LSeconde);
  {
    IPtr<TNetBase> c = b->Net->Cloner();  // a working copy installs nothing
    EXPECT_EQ(b->Xi->ListeProxies(), LSeconde);
  }
  EXPECT_EQ(b->Xi->ListeProxies(), LSeconde);
  // Releases the stored base alone, so that Xi can still be asked. Liberer copes with the pointer
  // being null already.
  b->Net = nullptr;
  EXPECT_EQ(b->Xi->ListeProxies(), nullptr);  // no list left behind once the stored base is gone
}

TEST_F(NetBaseTest, TitreDeProgressionSelonLaVersionDuFichier) {
  struct TCas {
    TypeVersion VersionFichier;
    UString Titre;
  };
  const TCas LCas[] = {
      {{2, 1, 0, 4}, u"Lecture de la base " + CheminU("ecole.nbe")},
      {{2, 0, 3}, u"Conversion de la base de 2.0.3 en 2.1.0.0"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Titre));
    TNetBaseNB::VersionProgramme() = c.VersionFichier;
    EcrireBaseEssai();
    TNetBaseNB::VersionProgramme() = TypeVersion{2, 1, 0, 0};
    auto p = Nouveau<TProgressionEssai>();
    auto b = Nouvelle();
    IPtr<IErreur> e;
    b->Net->LireBaseDepuisFichiers(Fichier, {}, e, nullptr, nullptr, {}, p.get());
    ASSERT_FALSE(p->Titres.empty());
    // The first title is the one checked, since later steps may set others.
    EXPECT_EQ(p->Titres.front(), c.Titre);
    // The test base stores two tables, which gives 3.
    EXPECT_EQ(p->Max, 3u);     // the stored tables and one
    EXPECT_FALSE(p->Visible);  // ended with the read
  }
}

TEST_F(NetBaseTest, BaseSansPersonnalisationRefuseLireEtEcrire) {
  // Made by hand, since Nouvelle always gives a customisation. As in TBase, the stored base goes
  // first, at the end of the block, and x is destroyed after it.
  TBaseNBXi* x = CreerNonCompte<TBaseNBXi>();
  {
    auto b = Nouveau<TNetBase>(0u, x, 0u, nullptr, nullptr);
    EXPECT_EQ(b->GetFichierNetBase(), nullptr);
    IPtr<IErreur> e;
    // The two refusals have different types: a creation is an invalid operation, while a write
    // reports a write failure, as it does for any other cause of that kind.
    EXPECT_THROW(b->CreerBase(Fichier, {GOF_LectureEcriture}, e, {}, nullptr), EInvalidOperation);
    EXPECT_THROW(b->Ecrire(nullptr, nullptr, e), EExceptionEcritureFichier);
    // A question and not an action, so it answers 0 where the two calls above raise.
    EXPECT_EQ(b->EstLisible(Fichier), 0);
  }
  x->Detruire();
}

}  // namespace test_net_base
}  // namespace tessaron
