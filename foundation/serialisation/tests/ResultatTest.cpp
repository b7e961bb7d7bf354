// Results, errors and serialisable exceptions: result trees, accumulation of
// errors, exceptions that cross a binary stream and are raised again as their
// own class, and the messages of the base-reading exceptions.
#include <gtest/gtest.h>

#include <cstring>
#include <typeinfo>

#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/serialisation/Resultat.h"

namespace tessaron {
namespace {

using Octets = std::vector<uint8_t>;

// Returns the error under the interface type that the tree methods take, so the tests can mix it
// with other kinds of result.
IPtr<IResultat> Erreur(const UString& AMessage) {
  return Nouveau<TErreur>(AMessage);
}

// Gives the name of the object's real class, whatever interface it is held by. The pointer must
// not be null and its object must derive from TObjetInterfacable, since the cast is used without a
// test.
const char16_t* Classe(const IPtr<IResultat>& r) {
  return dynamic_cast<TObjetInterfacable*>(r.get())->ClassName();
}

std::vector<UString> Messages(const std::vector<IPtr<IResultat>>& AResultats) {
  std::vector<UString> r;
  for (const auto& x : AResultats) r.push_back(x->GetMessage());
  return r;
}

TEST(Resultat, ArbreEnPreOrdre) {
  IPtr<IResultat> LRacine = Nouveau<TResultat>();
  auto a = Erreur(u"A"), a1 = Erreur(u"A1"), b = Erreur(u"B");
  a->AjouterResultat(a1);
  LRacine->AjouterResultat(a);
  // The same addition seen from the child: b puts itself into the root.
  b->AjouterDans(LRacine);
  // A null child or a null parent is ignored, and the count below stays at 2.
  LRacine->AjouterResultat(nullptr);
  b->AjouterDans(nullptr);
  EXPECT_EQ(LRacine->GetNombreResultats(), 2);
  EXPECT_EQ(Messages(LRacine->GetResultats()), (std::vector<UString>{u"A", u"B"}));
  // GetResultats stops at the direct children, while this walk goes down into each child before
  // passing to the next: A, A1, then B. The root itself is not in the list.
  EXPECT_EQ(Messages(LRacine->GetTousLesResultats()), (std::vector<UString>{u"A", u"A1", u"B"}));
}

TEST(Resultat, GenresDeResultats) {
  struct Cas {
    IPtr<IResultat> Resultat;
    bool Erreur, Annulation;
    bool Titre;
  };
  // Each row gives a result and whether it is an error, a cancellation and titled. A cancellation
  // is also an error, and the IErreur interface must be present exactly when EstErreur answers
  // true.
  for (const Cas& c : {Cas{Nouveau<TResultat>(), false, false, false},
                       Cas{Nouveau<TResultatAvecTitre>(), false, false, true},
                       Cas{Nouveau<TErreur_>(), true, false, false},
                       Cas{Nouveau<TErreur>(u"e"), true, false, false},
                       Cas{Nouveau<TErreurAnnulation>(u"e"), true, true, false}}) {
    SCOPED_TRACE(VersUtf8(Classe(c.Resultat)));
    EXPECT_EQ(c.Resultat->EstErreur(), c.Erreur);
    EXPECT_EQ(c.Resultat->EstAnnulation(), c.Annulation);
    EXPECT_EQ(bool(Supports<IResultatAvecTitre>(c.Resultat)), c.Titre);
    EXPECT_EQ(bool(Supports<IErreur>(c.Resultat)), c.Erreur);
  }
  // Results are freed by counting whatever their creator asks.
  auto* LErreur = CreerNonCompte<TErreur>(false);
  // From here the object belongs to the counted pointer, which frees it at the end of the test; a
  // delete on LErreur would free it twice.
  IPtr<IResultat> r(LErreur);
  EXPECT_EQ(r->GetMessage(), u"");
}

TEST(Resultat, CumulerDansErreur) {
  IPtr<IErreur> LCible;
  auto e1 = As<IErreur>(Erreur(u"e1"));
  auto e2 = As<IErreur>(Erreur(u"e2"));
  // The target is null, so a new TErreur is created with the title as its message, and e1 becomes
  // its first child.
  e1->CumulerDansErreur(LCible, u"Lecture de la table");
  ASSERT_TRUE(LCible);
  EXPECT_EQ(UString(Classe(LCible)), u"TErreur");
  EXPECT_EQ(LCible->GetMessage(), u"Lecture de la table");
  EXPECT_EQ(Messages(LCible->GetResultats()), (std::vector<UString>{u"e1"}));
  // Kept to show that the second accumulation adds to the same object instead of replacing it.
  IPtr<IErreur> LMeme = LCible;
  // The target now exists, so the title is not used and e2 simply joins e1 as a child.
  CumulerDansErreur(e2, LCible, u"autre titre");
  EXPECT_EQ(LCible, LMeme);
  EXPECT_EQ(Messages(LCible->GetResultats()), (std::vector<UString>{u"e1", u"e2"}));
  // Through an empty error nothing happens.
  IPtr<IErreur> LVide;
  // No error to add means no target is created, although the target is null and a title is given.
  CumulerDansErreur(nullptr, LVide, u"titre");
  EXPECT_FALSE(LVide);
}

TEST(Resultat, CreerExceptionEtRelancerSaClasse) {
  IPtr<IResultat> LAnnul = Nouveau<TErreurAnnulation>(u"annulé");
  auto e = LAnnul->CreerException();
  // typeid gives the real class only when applied to an object of a polymorphic class; applied to
  // the pointer it would give the pointer's type.
  const EResultat& LE = *e;
  EXPECT_EQ(typeid(LE), typeid(EResultatAnnulation));
  EXPECT_EQ(e->Message(), u"annulé");
  EXPECT_EQ(e->GetResultat(), LAnnul);
  // The exception must be raised as its own class even though it is held through a pointer to
  // EResultat; a plain throw of the dereferenced pointer would copy only the base part.
  EXPECT_THROW(e->Relancer(), EResultatAnnulation);
  auto f = Erreur(u"échec")->CreerException();
  const EResultat& LF = *f;
  EXPECT_EQ(typeid(LF), typeid(EResultat));
  try {
    f->Relancer();
  } catch (const EResultat& x) {
    // The handler also accepts derived classes, so only this comparison shows that the class is
    // exactly EResultat.
    EXPECT_EQ(typeid(x), typeid(EResultat));
    EXPECT_EQ(x.Message(), u"échec");
    EXPECT_EQ(UString(x.NomClasse()), u"EResultat");
  }
}

TEST(Resultat, AjouterResultatParent) {
  auto LCause = Erreur(u"cause");
  EResultat e(LCause);
  auto LContexte = Erreur(u"Enregistrement de l'élève");
  // The context takes the place of the carried result and receives the former one as its child;
  // the exception's message follows the new result.
  e.AjouterResultatParent(LContexte);
  EXPECT_EQ(e.GetResultat(), LContexte);
  EXPECT_EQ(e.Message(), u"Enregistrement de l'élève");
  EXPECT_EQ(Messages(LContexte->GetResultats()), (std::vector<UString>{u"cause"}));
}

// ---------------------------------------------------------------------------
// Crossing a binary stream.

class Traversee : public ::testing::TestWithParam<bool> {
 protected:
  // Must stay ahead of the formatter, whose initialiser takes this address.
  TMemoryStream FFlux;
  // The parameter chooses between the sized formatter and the plain one. Both branches need a
  // common type, hence the explicit conversion of the first to a pointer to the base class.
  IPtr<TBinaryFormatter> FFormateur =
      GetParam()
          ? IPtr<TBinaryFormatter>(Nouveau<TBinaryFormatterWithSize>(ENC_UTF8, false, &FFlux))
          : Nouveau<TBinaryFormatter>(ENC_UTF8, false, &FFlux);
  // Writing and reading share one position in the stream, so every read of what was just written
  // needs this call first.
  void Rembobiner() { FFlux.SetPosition(0); }
};

// Three levels: a titled result holding errors that hold errors.
IPtr<IResultat> ArbreATroisNiveaux() {
  // Seven nodes with the root: the first error holds a cancellation and "niveau 2", which holds
  // "niveau 3"; beside that error stand a plain result and an error with an empty message. The
  // tree thus mixes classes, depths and accents.
  IPtr<IResultat> LRacine = Nouveau<TResultatAvecTitre>();
  auto e1 = Erreur(u"Élève 12 : classe inconnue");
  e1->AjouterResultat(Nouveau<TErreurAnnulation>(u"abandon demandé"));
  auto e12 = Erreur(u"niveau 2");
  e12->AjouterResultat(Erreur(u"niveau 3"));
  e1->AjouterResultat(e12);
  LRacine->AjouterResultat(e1);
  LRacine->AjouterResultat(Nouveau<TResultat>());
  LRacine->AjouterResultat(Erreur(u""));
  return LRacine;
}

// Classes and messages of the whole tree, in pre-order.
std::vector<std::pair<UString, UString>> Empreinte(const IPtr<IResultat>& r) {
  // The root is added by hand because GetTousLesResultats lists only its descendants.
  std::vector<std::pair<UString, UString>> e{{Classe(r), r->GetMessage()}};
  for (const auto& x : r->GetTousLesResultats()) e.emplace_back(Classe(x), x->GetMessage());
  return e;
}

TEST_P(Traversee, ArbreDeResultats) {
  auto LArbre = ArbreATroisNiveaux();
  FFormateur->EcrireObjet(LArbre.get(), TFSTout::Instance());
  Rembobiner();
  auto LLu = Supports<IResultat>(FFormateur->LireInterface(TFSTout::Instance()));
  ASSERT_TRUE(LLu);
  EXPECT_EQ(Empreinte(LLu), Empreinte(LArbre));
  EXPECT_EQ(Empreinte(LLu).size(), 7u);
  // Index 0 is the first error and index 1 its first child, the cancellation: its class survived
  // the crossing, not just its text.
  EXPECT_TRUE(LLu->GetTousLesResultats()[1]->EstAnnulation());
  // The read must stop exactly at the end of what was written; a byte left over would become the
  // start of the next object.
  EXPECT_EQ(FFlux.GetPosition(), FFlux.GetSize());
}

TEST_P(Traversee, EResultatPorteurDeLArbreRelanceCommeEResultat) {
  auto LArbre = ArbreATroisNiveaux();
  // The child list hands out the shared objects themselves, so this addition is seen by the
  // exception built on the next line from the same result.
  LArbre->GetResultats()[0]->AjouterResultat(Erreur(u"détail"));
  EResultat LOrigine(LArbre->GetResultats()[0]);
  // The exception is a local variable given by address: the formatter must only read it.
  FFormateur->EcrireObjet(&LOrigine, TFSTout::Instance());
  Rembobiner();
  auto e = LireException(FFormateur.get(), TFSTout::Instance());
  ASSERT_TRUE(e);
  try {
    e->Relancer();
  } catch (EExceptionSerialisable& x) {
    EXPECT_EQ(typeid(x), typeid(EResultat));
    // The message is that of the carried result, not of the root of the tree, which is not written
    // here.
    EXPECT_EQ(x.Message(), u"Élève 12 : classe inconnue");
    auto* LResultat = dynamic_cast<EResultat*>(&x);
    ASSERT_NE(LResultat, nullptr);
    auto r = LResultat->GetResultat();
    // Five nodes are compared: the error, the cancellation, "niveau 2", "niveau 3" and the added
    // "détail".
    EXPECT_EQ(Empreinte(r), Empreinte(LOrigine.GetResultat()));
  }
}

// Every class of the family comes back as its own class, with its message.
TEST_P(Traversee, ChaqueExceptionRevientAvecSaClasse) {
  // Held by pointer because the classes differ: a vector of values would cut each one down to its
  // base class.
  std::vector<std::unique_ptr<EExceptionSerialisable>> LExceptions;
  LExceptions.push_back(std::make_unique<EExceptionSerialisable>(u"plain"));
  LExceptions.push_back(std::make_unique<EExceptionSerialisableAvecTitre>(u"m", u"t"));
  LExceptions.push_back(std::make_unique<EResultatAnnulation>(Erreur(u"annulée")));
  LExceptions.push_back(std::make_unique<EExceptionNet>(Erreur(u"net")));
  // Covers an exception that carries no result at all.
  LExceptions.push_back(std::make_unique<EExceptionAbandonLecture>(ErreurInconnue, nullptr));
  LExceptions.push_back(
      std::make_unique<EExceptionAbandonPourRecuperationBackup>(u"b.sauv", Erreur(u"r")));
  LExceptions.push_back(std::make_unique<EExceptionArretServeurNecessaire>(Erreur(u"arrêt")));
  LExceptions.push_back(std::make_unique<EExceptionEcritureDisqueNonPret>(Erreur(u"disque")));
  LExceptions.push_back(std::make_unique<EExceptionControlePreEcriture>(Erreur(u"contrôle")));
  for (const auto& LPtr : LExceptions) {
    EExceptionSerialisable* LOrigine = LPtr.get();
    SCOPED_TRACE(VersUtf8(LOrigine->NomClasse()));
    // Empties the stream so that each exception is written and read alone, with nothing left from
    // the one before.
    FFlux.Clear();
    FFormateur->EcrireObjet(LOrigine, TFSTout::Instance());
    Rembobiner();
    auto LLue = LireException(FFormateur.get(), TFSTout::Instance());
    ASSERT_TRUE(LLue);
    try {
      LLue->Relancer();
    } catch (const Exception& x) {
      const EExceptionSerialisable& LRef = *LOrigine;
      // The handler takes the wide Exception type so that a wrong class also arrives here and is
      // reported by this comparison, instead of escaping the loop.
      EXPECT_EQ(typeid(x), typeid(LRef));
      EXPECT_EQ(x.Message(), LOrigine->Message());
    }
  }
}

TEST_P(Traversee, ExceptionAvecTitre) {
  EExceptionSerialisableAvecTitre e(u"msg", u"titre");
  FFormateur->EcrireObjet(&e, TFSTout::Instance());
  Rembobiner();
  auto LLue = LireException(FFormateur.get(), TFSTout::Instance());
  // The title exists only in the derived class, so it comes back only if that class was created
  // again and read its own part.
  auto* t = dynamic_cast<EExceptionSerialisableAvecTitre*>(LLue.get());
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Titre(), u"titre");
}

TEST_P(Traversee, ResultatQuiNEstPasUnResultatEstIgnore) {
  // An EResultat whose result slot holds an object of another kind (here an
  // exception, which a reader must free): the message read stays.
  FFormateur->EcrireString(u"EResultat");
  FFormateur->EcrireString(u"message lu");
  EExceptionSerialisable LAutre(u"autre");
  FFormateur->EcrireObjet(&LAutre, TFSTout::Instance());
  Rembobiner();
  auto e = LireException(FFormateur.get(), TFSTout::Instance());
  auto* r = dynamic_cast<EResultat*>(e.get());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Message(), u"message lu");
  // The slot is empty since the object read is not an IResultat. The read itself succeeds.
  EXPECT_FALSE(r->GetResultat());
}

TEST_P(Traversee, LireExceptionDUnObjetQuiNEnEstPasUne) {
  // An error result is not an exception, although it can be read as an object, so LireException
  // returns null for it. The null object written next gives the same answer, read from where the
  // first read stopped.
  FFormateur->EcrireObjet(Erreur(u"x").get(), TFSTout::Instance());
  FFormateur->EcrireObjet(nullptr, TFSTout::Instance());
  Rembobiner();
  EXPECT_FALSE(LireException(FFormateur.get(), TFSTout::Instance()));
  EXPECT_FALSE(LireException(FFormateur.get(), TFSTout::Instance()));
}

// An exception can also be read without naming its family: it arrives as a plain interface, gives
// access to its result through IExceptionAvecResultat, and is freed when the last counted pointer
// to it goes.
TEST_P(Traversee, ExceptionLueCommeInterfaceLibereeParComptage) {
  EResultat e(Erreur(u"x"));
  FFormateur->EcrireObjet(&e, TFSTout::Instance());
  Rembobiner();
  auto i = FFormateur->LireInterface(TFSTout::Instance());
  auto a = Supports<IExceptionAvecResultat>(i);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->GetResultat()->GetMessage(), u"x");
}

// Callers can recognise this exception by an interface it carries, without knowing its class;
// EExceptionNet, of the same family, does not answer to it.
TEST_P(Traversee, ArretServeurNecessaireSeReconnait) {
  EExceptionArretServeurNecessaire e(Erreur(u"arrêt"));
  EXPECT_TRUE(Supports<IArretServeurNecessaire>(static_cast<IInterface*>(&e)));
  EExceptionNet n;
  EXPECT_FALSE(Supports<IArretServeurNecessaire>(static_cast<IInterface*>(&n)));
}

// A stream cut anywhere, or with a corrupt count, gives an error and frees
// everything read so far.
TEST_P(Traversee, FluxTronqueOuCorrompu) {
  EResultat LOrigine(ArbreATroisNiveaux());
  FFormateur->EcrireObjet(&LOrigine, TFSTout::Instance());
  // A copy, because the stream is cleared and refilled at each turn of the loops below.
  const Octets LComplet = FFlux.Octets();
  // Runs over every strict prefix, from the empty stream to one missing a single byte. The full
  // length is left out, since that read succeeds.
  for (size_t n = 0; n < LComplet.size(); ++n) {
    FFlux.Clear();
    FFlux.Octets().assign(LComplet.begin(), LComplet.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_THROW(LireException(FFormateur.get(), TFSTout::Instance()), Exception) << "cut at " << n;
  }
  // Every 4-byte window turned into a huge or negative count.
  for (uint32_t LCompte : {0x7FFFFFFFu, 0xFFFFFFFFu, 0x80000000u}) {
    // Written as k + 4 <= size because the sizes are unsigned: size - 4 would wrap to a huge
    // number for a stream shorter than 4 bytes.
    for (size_t k = 0; k + 4 <= LComplet.size(); ++k) {
      FFlux.Clear();
      FFlux.Octets() = LComplet;
      // memcpy, because k is mostly not a multiple of 4 and the window has no alignment for a
      // uint32_t.
      std::memcpy(FFlux.Octets().data() + k, &LCompte, 4);
      // Either outcome is accepted, since a window may fall on text that stays readable. An
      // exception outside this family, such as std::bad_alloc from a count taken at its word, is
      // not caught and fails the test.
      try {
        LireException(FFormateur.get(), TFSTout::Instance());
      } catch (const Exception&) {
      }
    }
  }
}

TEST_P(Traversee, OctetsDUneErreur) {
  FFormateur->EcrireObjet(Erreur(u"x").get(), TFSTout::Instance());
  // The name is the one in the meta-information, in capitals, preceded by its length in bytes: 7
  // for TERREUR.
  Octets LNom = {7, 0, 0, 0, 'T', 'E', 'R', 'R', 'E', 'U', 'R'};
  Octets LAttendu = LNom;
  // The sized form has these four bytes between the name and the content; the rest is the same in
  // both forms.
  if (GetParam()) LAttendu.insert(LAttendu.end(), {4, 0, 0, 0});
  // The count of sub-results, 0, comes before the message, which is its length 1 and then the
  // letter.
  LAttendu.insert(LAttendu.end(), {0, 0, 0, 0, 1, 0, 0, 0, 'x'});
  EXPECT_EQ(FFlux.Octets(), LAttendu);
}

// A chain of ANiveaux results, each holding the next, as the formatter
// writes it: the meta-information name, then the count of sub-results.
void EcrireResultatsImbriques(IFormatter* AFormateur, int ANiveaux) {
  // Every level announces one child except the last: three levels write the counts 1, 1, 0. No
  // closing mark is needed, since the counts alone tell the reader where the chain ends.
  for (int i = 1; i <= ANiveaux; ++i) {
    AFormateur->EcrireString(u"TRESULTAT");
    AFormateur->EcrireInteger(i < ANiveaux ? 1 : 0);
  }
}

// Counts the levels by following the first child only, which is enough for a chain; a null pointer
// gives 0.
int NiveauxDeLaChaine(IPtr<IResultat> r) {
  int n = 0;
  // The child is copied into a temporary pointer before r lets go of its parent; otherwise
  // releasing the parent could free the child about to be visited.
  for (; r; r = r->GetNombreResultats() > 0 ? r->GetResultats()[0] : nullptr) ++n;
  return n;
}

// Objects nested deeper than any real graph are refused with a read error
// before the stack runs out, whether they come as interfaces or inside an
// exception; the formatter that failed reads the deepest accepted chain again.
TEST_P(Traversee, ImbricationBornee) {
  const int LMax = TCustomFormateur::KProfondeurMaxObjets;
  struct Cas {
    const char* Nom;
    bool Exception;
    int Niveaux;
  };
  // LMax + 1 checks the exact limit and 20000 a depth far beyond it. Inside an exception LMax
  // results are already too many, because the exception itself takes one level.
  for (const Cas& c : {Cas{"un de trop", false, LMax + 1}, Cas{"pile", false, 20000},
                       Cas{"dans une exception", true, LMax}}) {
    SCOPED_TRACE(c.Nom);
    // A refused read leaves the rest of its chain in the stream, so each case starts from an empty
    // one.
    FFlux.Clear();
    if (c.Exception) {
      FFormateur->EcrireString(u"EResultat");
      FFormateur->EcrireString(u"message");
    }
    EcrireResultatsImbriques(FFormateur.get(), c.Niveaux);
    Rembobiner();
    if (c.Exception)
      EXPECT_THROW(LireException(FFormateur.get(), TFSTout::Instance()), EReadError);
    else
      EXPECT_THROW(FFormateur->LireInterface(TFSTout::Instance()), EReadError);
  }
  FFlux.Clear();
  EcrireResultatsImbriques(FFormateur.get(), LMax);
  // Two chains at the limit, one after the other: the first shows that the failures above left no
  // depth behind in the formatter, the second that a successful read gives back the levels it
  // used.
  EcrireResultatsImbriques(FFormateur.get(), LMax);
  Rembobiner();
  for (int i = 0; i < 2; ++i) {
    auto LLu = Supports<IResultat>(FFormateur->LireInterface(TFSTout::Instance()));
    EXPECT_EQ(NiveauxDeLaChaine(LLu), LMax);
  }
  EXPECT_EQ(FFlux.GetPosition(), FFlux.GetSize());
}

// Runs each test of the fixture twice, with the plain formatter for false and the sized one for
// true; the suffix shows which of the two failed.
INSTANTIATE_TEST_SUITE_P(Resultat, Traversee, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? "AvecTaille" : "Simple"; });

// ---------------------------------------------------------------------------
// Messages of the base-reading exceptions.

TEST(AbandonLecture, MessageEtTitreSelonLaCause) {
  // For an unknown cause the message and title are fixed texts, and the text of the result given
  // does not appear in them.
  EExceptionAbandonLecture LInconnue(ErreurInconnue, Erreur(u"détail"));
  EXPECT_EQ(LInconnue.Message(), u"Lecture de ce fichier de données impossible !");
  EXPECT_EQ(LInconnue.Titre(), u"Lecture de la base impossible");
  // Here the result speaks for itself: its message is used and the title stays empty, as with
  // CausePreRenseignee below.
  EExceptionAbandonLecture LSilence(ResterSilencieux, Erreur(u"détail"));
  EXPECT_EQ(LSilence.Message(), u"détail");
  EXPECT_EQ(LSilence.Titre(), u"");
  EExceptionAbandonLecture LPreRenseignee(CausePreRenseignee, Erreur(u"déjà dit"));
  EXPECT_EQ(LPreRenseignee.Message(), u"déjà dit");
  EXPECT_EQ(LPreRenseignee.Titre(), u"");
  // There is no result to take a message from, so the general text is used instead of an empty
  // message.
  EExceptionAbandonLecture LPreRenseigneeVide(CausePreRenseignee, nullptr);
  EXPECT_EQ(LPreRenseigneeVide.Message(), u"Lecture de ce fichier de données impossible !");
}

// Stands in for the application's description of itself, so that the messages below can contain a
// product name and a version text known to the test.
class TInformationEssai : public TObjetInterfacable, public virtual IInformationApplication {
 public:
  TS_CLASSE(TInformationEssai, TObjetInterfacable)
  TS_INTERFACES(IInformationApplication)
  TInformationEssai() : TObjetInterfacable(true) {}
  UString GetNomProduit() override { return u"KIV"; }
  UString VersionEnTexte(const TypeVersion& AVersion) override {
    UString r = u"KIV";
    // Each number is appended after a space, so {5, 0} gives the name followed by " 5 0", which
    // cannot be confused with the dotted form used when no application is registered.
    for (auto n : AVersion.Numeros) {
      r += u' ';
      r += U(std::to_string(n));
    }
    return r;
  }
};

TEST(AbandonLecture, VersionUlterieure) {
  {
    // No application information is registered yet: the numbers are joined with dots, the product
    // name is empty, which leaves two spaces in the title, and the address given appears in the
    // message.
    EExceptionAbandonLectureVersionUlterieure e({5, 0, 1}, nullptr, false, false,
                                                u"https://exemple.fr");
    EXPECT_EQ(e.Titre(), u"Mettez à jour  !");
    EXPECT_EQ(e.Message(),
              u"Pour pouvoir ouvrir cette base, vous devez installer la dernière version de 5.0.1 "
              u"(https://exemple.fr)");
    EXPECT_EQ(e.Cause(), VersionUlterieure);
  }
  // Must come after the block above, which needs the extension absent, and before the next
  // exception, whose texts are taken from it.
  TInscriptionExtensions LInformation(IInformationApplication::IID, Nouveau<TInformationEssai>());
  // With both flags set, the title speaks of the consultation version and the message names a menu
  // path; the last argument does not appear.
  EExceptionAbandonLectureVersionUlterieure LConsult({5, 0}, nullptr, true, true, u"inutile");
  EXPECT_EQ(LConsult.Titre(), u"Mettez à jour votre version de consultation de KIV !");
  EXPECT_EQ(LConsult.Message(),
            u"Pour pouvoir ouvrir cette base, vous devez installer la dernière version de KIV 5 0 "
            u"(Aide(?) > Mise à jour...)");
}

namespace texte {

// An error that also offers a title: TErreur alone does not provide IResultatAvecTitre, so this
// class is needed to have a message and a title in one result.
class TErreurTitree : public TErreur, public virtual IResultatAvecTitre {
 public:
  TS_CLASSE(TErreurTitree, TErreur)
  TS_INTERFACES(IResultatAvecTitre)
  explicit TErreurTitree(UString AMessage) : TErreur(std::move(AMessage)) {}
  UString GetTitre() override { return u"Titre"; }
};

TEST(TexteResultat, MessagesSeparesEtTitres) {
  IPtr<IResultat> r = Nouveau<TErreur>(UString(u"Racine"));
  r->AjouterResultat(Nouveau<TErreur>(UString(u"un")));
  r->AjouterResultat(Nouveau<TErreurTitree>(UString(u"deux")));
  // The root's message comes first and the separator stands only between messages, not after the
  // last.
  EXPECT_EQ(TexteResultat(r, false, u" | "), u"Racine | un | deux");
  // When titles are asked for, a title and a line break precede the message of the result that has
  // one; the others are unchanged.
  EXPECT_EQ(TexteResultat(r, true, u" | "), u"Racine | un | Titre\r\ndeux");
  // A null result gives an empty text, without any separator.
  EXPECT_EQ(TexteResultat(nullptr, true, u"-"), u"");
}

}  // namespace texte
}  // namespace
}  // namespace tessaron
