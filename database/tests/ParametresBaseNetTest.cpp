// Stored parameter blocks: canaries and names that catch a shifted read, the
// link of a block with its set, the dictionary of blocks, and the command
// "MP": its bytes, its read back from a stream (whole or cut), and its
// replay onto the set of the block it names.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "database/NetBase.h"
#include "database/ParametresBaseNet.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace tessaron {
namespace test_parametres_base_net {

// A set that records the change replayed onto it.
class TParametresEssai : public TParametresBase {
 public:
  TS_CLASSE(TParametresEssai, TParametresBase)
  TParametresEssai() : TParametresBase(false) {}
  void InitialiserValeursParDefaut() override {}
  // Assigns the field directly instead of calling SetTexte, so a replay here takes no snapshot and
  // records no new change.
  void RestaurerParametre(int32_t ANumero, const TDictionnaireParametres& AParametres) override {
    Numero = ANumero;
    Texte = AParametres.GetString(u"ATexte");
  }
  // Setter: snapshot, assign, record the change as parameter 1.
  void SetTexte(const UString& AValeur) {
    DebuterModification();
    Texte = AValeur;
    // EnregistrementInhibe is true while the set has no block, or while its block reports that
    // changes are not broadcast.
    if (!EnregistrementInhibe())
      EnregistrerModification(1, {CreerParametreString(AValeur, u"ATexte")});
  }
  // Starts at -1, a number that no test replays, so a 3 found here proves that a replay reached
  // the set.
  int32_t Numero = -1;
  UString Texte;
};

// A stored base that keeps the changes handed to it.
class TNetBaseEnregistreuse : public TNetBase, public virtual IGestionNetModifParametreBase {
 public:
  TS_CLASSE(TNetBaseEnregistreuse, TNetBase)
  using TNetBase::TNetBase;
  void EnregistrerModificationParametres(const UString& ANomBloc, int32_t ANumero,
                                         const TypeTableauParametres& AParametres,
                                         bool AForcer) override {
    // Names and numbers are appended, so their size counts the calls. Parametres and Forcer keep
    // just the last call.
    Blocs.push_back(ANomBloc);
    Numeros.push_back(ANumero);
    Parametres = AParametres;
    Forcer = AForcer;
  }
  std::vector<UString> Blocs;
  std::vector<int32_t> Numeros;
  TypeTableauParametres Parametres;
  // Starts true so that a false seen afterwards must come from a recorded call.
  bool Forcer = true;
};

// The true flag leaves the stream to the formatter, so no test frees it. Use AFlux only while the
// returned formatter is alive.
IPtr<TBinaryFormatter> Ecrivain(TMemoryStream*& AFlux) {
  AFlux = new TMemoryStream();
  return Nouveau<TBinaryFormatter>(ENC_UTF8, true, AFlux);
}

IPtr<TBinaryFormatter> Lecteur(const std::vector<uint8_t>& AOctets) {
  return Nouveau<TBinaryFormatter>(ENC_UTF8, true, new TMemoryStream(AOctets));
}

// Returns the message of a read error, or "(rien)" when the action ends normally, so one
// comparison checks both the exception type and its text. Other exceptions pass through and fail
// the test.
UString MessageLecture(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const EExceptionLectureFichier& e) {
    return e.Message();
  }
  return u"(rien)";
}

TEST(ParametresBaseNet, CanaryEtNomDeBloc) {
  TMemoryStream* f = nullptr;
  auto w = Ecrivain(f);
  EcrireCanary(w.get());
  // Stored low byte first as AA CD EF FF. It differs from the canary AB CD EF FF by a single bit,
  // which the second check below must still notice.
  w->EcrireCardinal(0xFFEFCDAAu);
  EXPECT_EQ(f->Octets(), (std::vector<uint8_t>{0xAB, 0xCD, 0xEF, 0xFF, 0xAA, 0xCD, 0xEF, 0xFF}));
  auto r = Lecteur(f->Octets());
  // Consumes the first four bytes, which leaves the reader on the altered value.
  VerifierCanary(r.get());
  EXPECT_EQ(MessageLecture([&] { VerifierCanary(r.get()); }), u"Canary non vérifié (décalage ?)");

  // Made without a base or a set: only the name check of Lire matters here. Objects from
  // CreerNonCompte are raw pointers that the test ends with Detruire.
  auto* b = CreerNonCompte<TNetParametresBase>(nullptr, nullptr, u"PCF");
  // The name read is compared without regard to case. The stream holds nothing after the name.
  for (const char16_t* LNom : {u"PCF", u"pcf", u"Pcf"}) {
    TMemoryStream* g = nullptr;
    auto x = Ecrivain(g);
    x->EcrireString(LNom);
    EXPECT_EQ(MessageLecture([&] { b->Lire(Lecteur(g->Octets()).get()); }), u"(rien)");
  }
  // A longer name, a mere prefix and an empty name are all refused, so the comparison covers the
  // whole name.
  for (const char16_t* LNom : {u"PCFX", u"PC", u""}) {
    TMemoryStream* g = nullptr;
    auto x = Ecrivain(g);
    x->EcrireString(LNom);
    EXPECT_EQ(MessageLecture([&] { b->Lire(Lecteur(g->Octets()).get()); }),
              u"Nom de paramètres de base incorrect (décalage ?)");
  }
  b->Detruire();
}

TEST(ParametresBaseNet, LienDuBlocAvecSonJeu) {
  auto* p = CreerNonCompte<TParametresEssai>();
  auto* b = CreerNonCompte<TNetParametresBase>(nullptr, p, u"ESSAI");
  EXPECT_EQ(p->Persistance(), b);
  // A block without a base counts its changes as not broadcast, and the set therefore inhibits
  // recording.
  EXPECT_TRUE(b->ModificationNonDiffusee());
  EXPECT_TRUE(p->EnregistrementInhibe());
  // Destroying the block must clear the pointer held by the set, which outlives it here. For the
  // same reason the block goes before the set.
  b->Detruire();
  EXPECT_EQ(p->Persistance(), nullptr);

  // The block of a working copy leaves the set alone.
  auto LCopie = Nouveau<TNetBase>(0, nullptr, 1u << EtatsNetBase::CopieDeTravail, nullptr, nullptr);
  // The link is already null from the destruction above, so a null afterwards shows that this
  // constructor did not attach itself. CopieDeTravail is a bit position, hence the shift that
  // builds the state.
  auto* c = CreerNonCompte<TNetParametresBase>(LCopie.get(), p, u"ESSAI");
  EXPECT_EQ(p->Persistance(), nullptr);
  c->Detruire();
  p->Detruire();
}

TEST(ParametresBaseNet, UnChangementDuJeuVaALaBaseSousLeNomDuBloc) {
  auto* p = CreerNonCompte<TParametresEssai>();
  auto LBase = Nouveau<TNetBaseEnregistreuse>(0, nullptr, 0, nullptr, nullptr);
  auto* b = CreerNonCompte<TNetParametresBase>(LBase.get(), p, u"ESSAI");
  // Not recorded while the base does not broadcast its changes.
  p->SetTexte(u"vert");
  EXPECT_TRUE(LBase->Blocs.empty());
  // From here on the block reports its changes as broadcast, and the setter starts to record.
  // "vert" is not sent afterwards: the list below holds one entry, for "jaune".
  LBase->SetSqueletteActif(true);
  p->SetTexte(u"jaune");
  EXPECT_EQ(LBase->Blocs, std::vector<UString>{u"ESSAI"});
  EXPECT_EQ(LBase->Numeros, std::vector<int32_t>{1});
  EXPECT_FALSE(LBase->Forcer);
  ASSERT_EQ(LBase->Parametres.size(), 1u);
  EXPECT_EQ(LBase->Parametres[0]->GetNom(), u"ATexte");
  b->Detruire();
  p->Detruire();
}

TEST(ParametresBaseNet, DictionnaireDesBlocs) {
  auto* d = CreerNonCompte<TNetDonneeParametresBase>(nullptr, TypeVersion{16, 0, 0, 0});
  EXPECT_EQ(d->GetNom(), u"PARAMBASE");
  EXPECT_EQ(d->GetVersion(), (TypeVersion{16, 0, 0, 0}));
  auto* a = CreerNonCompte<TNetParametresBase>(nullptr, nullptr, u"A");
  // The dictionary takes over the block: the test destroys d and never a.
  d->Ajouter(a);
  // A null block is ignored without an error, as the count of 1 below confirms.
  d->Ajouter(nullptr);
  EXPECT_THROW(d->Ajouter(CreerNonCompte<TNetParametresBase>(nullptr, nullptr, u"A")), EListError);
  EXPECT_EQ(d->GetBloc(u"A"), a);
  // Lookup is case-sensitive, unlike the name check of Lire, which takes "pcf" for "PCF".
  EXPECT_EQ(d->GetBloc(u"a"), nullptr);
  EXPECT_EQ(d->GetDictionnaire().Nombre(), 1);
  d->Detruire();
}

// A "PARAMBASE" with one block "ESSAI" on a recording set, found by name
// through the context of the formatters.
struct TDonneeEssai {
  TDonneeEssai() {
    Donnee = CreerNonCompte<TNetDonneeParametresBase>(nullptr, TypeVersion{});
    Parametres = CreerNonCompte<TParametresEssai>();
    Donnee->Ajouter(CreerNonCompte<TNetParametresBase>(nullptr, Parametres, u"ESSAI"));
    // A command stores its target by name, so a reader needs this entry to find Donnee again.
    // Contexte already exists here, because member initialisers run before the constructor body.
    Contexte->SetObjet(Donnee->GetNom(), Donnee);
  }
  // Donnee goes first: destroying it ends its block, which clears its link in Parametres, so the
  // set must still be alive.
  ~TDonneeEssai() {
    Donnee->Detruire();
    Parametres->Detruire();
  }
  std::vector<uint8_t> Ecrire(TCommandeModification* ACommande) {
    TMemoryStream* f = nullptr;
    auto w = Ecrivain(f);
    w->SetContexte(Contexte);
    ACommande->EcrireContenuCommande(w.get(), nullptr);
    // The bytes are copied into the result before the formatter, and the stream with it, is
    // released.
    return f->Octets();
  }
  // Fills an empty command from the bytes. Read errors go on to the caller, which the tests on cut
  // streams rely on.
  IPtr<TCommandeModificationParametreBase> Lire(const std::vector<uint8_t>& AOctets) {
    auto r = Lecteur(AOctets);
    r->SetContexte(Contexte);
    auto c = Nouveau<TCommandeModificationParametreBase>(false);
    c->LireContenuCommande(r.get(), nullptr);
    return c;
  }
  TNetDonneeParametresBase* Donnee;
  TParametresEssai* Parametres;
  IPtr<TContexteSerialisation> Contexte = Nouveau<TContexteSerialisation>();
};

// A string as stored: its length on four bytes, then its bytes. Sized
// first: gcc 12 -O2 takes an insert after a four-byte list for an overflow.
std::vector<uint8_t> Chaine(const std::string& s) {
  std::vector<uint8_t> r(4 + s.size(), 0);
  // Only the low length byte is set and the other three stay 0, so this suits strings up to 255
  // bytes. "ESSAI" gives 05 00 00 00 and five letters, nine bytes in total.
  r[0] = static_cast<uint8_t>(s.size());
  std::copy(s.begin(), s.end(), r.begin() + 4);
  return r;
}

TEST(ParametresBaseNet, CommandeMPEcriteRelueEtRejouee) {
  TDonneeEssai d;
  auto c = Nouveau<TCommandeModificationParametreBase>(
      d.Donnee, u"ESSAI", 3,
      TypeTableauParametres{CreerParametreString(u"bleu", u"ATexte"),
                            CreerParametreCardinal(7, u"ANombre")});
  EXPECT_EQ(c->GetActions(),
            (TypeActionsCommandeSerialisee{ACS_EcritureDansFichier, ACS_DiffusionClient}));
  const std::vector<uint8_t> LOctets = d.Ecrire(c.get());
  // Expected start: target name (13 bytes), block name (9), number 3 and count 2 (4 each), then
  // the first parameter name (10), so 40 bytes. What follows is checked by reading it back.
  std::vector<uint8_t> LDebut = Chaine("PARAMBASE");
  for (auto v : {Chaine("ESSAI"), std::vector<uint8_t>{3, 0, 0, 0, 2, 0, 0, 0}, Chaine("ATexte")})
    LDebut.insert(LDebut.end(), v.begin(), v.end());
  // Must stop the test when it fails, since the slice below would otherwise run past the end of
  // LOctets.
  ASSERT_GE(LOctets.size(), LDebut.size());
  EXPECT_EQ(
      std::vector<uint8_t>(LOctets.begin(), LOctets.begin() + static_cast<long>(LDebut.size())),
      LDebut);

  auto LLue = d.Lire(LOctets);
  EXPECT_EQ(LLue->GetCible(), d.Donnee);
  EXPECT_EQ(LLue->GetNomBloc(), u"ESSAI");
  EXPECT_EQ(LLue->GetNumero(), 3);
  EXPECT_EQ(LLue->GetParametres().GetCardinal(u"ANombre"), 7u);
  IPtr<IResultat> LResultat;
  // The target looks up the block by name and passes the number and parameters to
  // RestaurerParametre of its set. No result object is produced.
  d.Donnee->ExecuterCommande(LLue.get(), LResultat);
  EXPECT_FALSE(LResultat);
  EXPECT_EQ(d.Parametres->Numero, 3);
  EXPECT_EQ(d.Parametres->Texte, u"bleu");

  // A block that the base lacks: ignored, no error.
  auto LAutre = Nouveau<TCommandeModificationParametreBase>(
      d.Donnee, u"AUTRE", 4, TypeTableauParametres{CreerParametreString(u"rouge", u"ATexte")});
  // Numero stays at 3 instead of becoming 4, which shows that the set of "ESSAI" was not touched.
  d.Donnee->ExecuterCommande(d.Lire(d.Ecrire(LAutre.get())).get(), LResultat);
  EXPECT_FALSE(LResultat);
  EXPECT_EQ(d.Parametres->Numero, 3);
}

TEST(ParametresBaseNet, CommandeMPRefuseDoublonsEtFluxInvalides) {
  TDonneeEssai d;
  // Two parameters with the same name are refused as soon as the command is built, before anything
  // is written.
  EXPECT_THROW(Nouveau<TCommandeModificationParametreBase>(
                   d.Donnee, u"ESSAI", 1,
                   TypeTableauParametres{CreerParametreString(u"a", u"ATexte"),
                                         CreerParametreString(u"b", u"ATexte")}),
               EListError);
  auto c = Nouveau<TCommandeModificationParametreBase>(
      d.Donnee, u"ESSAI", 1, TypeTableauParametres{CreerParametreString(u"a", u"ATexte")});
  // The loop below cuts these bytes at lengths from 0 up to one less than the full size, and
  // prints the length that fails.
  const std::vector<uint8_t> LOctets = d.Ecrire(c.get());
  // Every cut stream fails to read, none crashes.
  for (size_t n = 0; n < LOctets.size(); ++n)
    EXPECT_ANY_THROW(
        d.Lire(std::vector<uint8_t>(LOctets.begin(), LOctets.begin() + static_cast<long>(n))))
        << n;
  // A negative count, and a count beyond the bytes.
  const size_t LPositionNombre = Chaine("PARAMBASE").size() + Chaine("ESSAI").size() + 4;
  // The count sits at offset 13 + 9 + 4 = 26, low byte first, so offset 29 holds its sign. A count
  // of 1 becomes 0xFF000001, or -16777215, and then 0x7F000001, or 2130706433.
  for (uint8_t LOctet : {uint8_t{0xFF}, uint8_t{0x7F}}) {
    std::vector<uint8_t> x = LOctets;
    x[LPositionNombre + 3] = LOctet;
    EXPECT_ANY_THROW(d.Lire(x));
  }
}

}  // namespace test_parametres_base_net
}  // namespace tessaron
