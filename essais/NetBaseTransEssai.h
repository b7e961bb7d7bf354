// A transactional stored base of the tests' own (the two tables of
// NetBaseEssai.h stored by transactional stored tables, a parameter block
// "ESSAI" with its set), loaded and recording: its container keeps the
// journal appended to it and fails the next appends or reopens when asked;
// the layout writes commands ("CMD", size, the command under its short
// name). Also an emitter, event journals and a commit mode that the tests
// register in the service locator.
#pragma once

#include <cstring>
#include <map>
#include <vector>

#include "database/CommandesModificationBase.h"
#include "database/LectureEcritureCommandesModifications.h"
#include "database/ModeCommit.h"
#include "database/NetBaseTrans.h"
#include "database/NetXiTrans.h"
#include "essais/NetBaseEssai.h"
#include "foundation/objets/JournauxEvenements.h"

namespace tessaron::essai {

// The stored table of the tests on a transactional base: stored record = memory record.
template <class T>
class TNetXiTransEssai : public TNetXiTrans {
 public:
  using TNetXiTrans::TNetXiTrans;
  // The same description of T serves whatever the first argument says, so the stored and the
  // memory record share one layout and the two conversions below come down to a typed assignment.
  void CreerSerialisateur(bool, const TDescriptionEnregistrement*& s) override {
    s = &DescriptionEnregistrement<T>();
  }
  // Both buffers must already hold a constructed T: the assignment goes through T's own operator,
  // which its UString members need and a raw byte copy would not respect.
  void ConvertirEnMemoire(const void* AStocke, void* AMemoire, IPtr<IErreur>&, int32_t) override {
    *static_cast<T*>(AMemoire) = *static_cast<const T*>(AStocke);
  }
  void ConvertirEnStockage(const void* AMemoire, void* AStocke, IPtr<IErreur>&, uint32_t,
                           int32_t) override {
    *static_cast<T*>(AStocke) = *static_cast<const T*>(AMemoire);
  }
  void EstCrypte(bool& ACrypte) override { ACrypte = Crypter(); }
  // One flag per T, since the static belongs to the template instance: setting it for the classes
  // leaves the pupils as they were. It outlives each base, so a test that sets it must put it
  // back.
  static bool& Crypter() {
    static bool b = false;
    return b;
  }
};

// Its parameter list is the one CreerNetXi expects of a factory, hence the unused last parameter.
// T can't be deduced from the arguments and has to be named, as InstancierNetDonnees does.
template <class T>
TNetXi* ConstruireNetXiTransEssai(TNetBase* ABase, int32_t ALongueurVersion,
                                  const uint8_t* AVersion, IPtr<ISessionDeTravail> ASession,
                                  const UString& ANom, TXiClientServeur_* ATable, TBaseXi*) {
  return CreerNonCompte<TNetXiTransEssai<T>>(ABase, ALongueurVersion, AVersion, std::move(ASession),
                                             ANom, ATable);
}

// The layout of the tests with commands: "CMD", a 32-bit size, the command
// under its short name.
class TNetFormatterCommandesEssai : public essai::TNetFormatterNB {
 public:
  TS_CLASSE(TNetFormatterCommandesEssai, essai::TNetFormatterNB)
  using essai::TNetFormatterNB::TNetFormatterNB;
  // Reading the tag consumes it, so on true the stream stands on the size, where LireCommande
  // begins. Only an exactly exhausted stream ends the loop quietly; what LireString raises on a
  // truncated tag passes through unchanged.
  bool DebutCommandes() override {
    if (GetFlux()->Restant() == 0) return false;
    UString s;
    LireString(s);
    if (s != u"CMD") throw EExceptionLectureStream(Nouveau<TErreur>(u"étiquette inconnue"));
    return true;
  }
  // Writes at the current position, without first seeking the end as TNetFormatterEssai does: the
  // caller must have placed the stream.
  void EcrireCommande(TCommandeModification* ACommande, IPtr<IErreur>&) override {
    EcrireString(u"CMD");
    const int64_t p = GetFlux()->GetPosition();
    // Holds the place of the size, unknown until the object is written. With p = 10 and an object
    // of 20 bytes, the object runs from 14 to 34, f is 34, and 34 - 10 - 4 = 20 is written back at
    // 10; the 4 leaves out the size field itself.
    EcrireLongWord(0);
    EcrireObjet(static_cast<IFSFichierCommandes*>(ACommande), Strategie());
    const int64_t f = GetFlux()->GetPosition();
    GetFlux()->SetPosition(p);
    EcrireLongWord(static_cast<uint32_t>(f - p - 4));
    // Without this return to the end, the next write would land on the command just written.
    GetFlux()->SetPosition(f);
  }
  void LireCommande(IPtr<TCommandeModification>& ACommande, IPtr<IErreur>&) override {
    uint32_t LTaille = 0;
    // The size has to be read even though the object is decoded by its own content: it stands
    // between the tag and the object.
    LireLongWord(LTaille);
    IPtr<IInterface> o = LireInterface(Strategie());
    // c only borrows from o, so o must stay in scope until ACommande is built. A null or an object
    // of another class raises before ACommande is touched.
    auto* c = dynamic_cast<TCommandeModification*>(o.get());
    if (!c) throw EExceptionLectureStream(Nouveau<TErreur>(u"commande illisible"));
    ACommande = IPtr<TCommandeModification>(c);
  }
  // Counterpart of LireMetaInfo: this one replaces the command class by its alias, the other turns
  // the alias back into the class. Change them together, or written commands no longer read back.
  // Classes without an alias go through as they are in both directions.
  int32_t EcrireMetaInfo(const IPtr<IMetaInfo>& AMetaInfo) override {
    if (auto a = Supports<IAvecAliasCommande>(AMetaInfo))
      return TNetFormatter::EcrireMetaInfo(a->GetMetaInfoAlias());
    return TNetFormatter::EcrireMetaInfo(AMetaInfo);
  }
  IPtr<IMetaInfo> LireMetaInfo() override {
    auto m = TNetFormatter::LireMetaInfo();
    if (auto a = Supports<IAliasCommande>(m)) return a->GetMetaInfoCommande();
    return m;
  }
  // Created on the first call and kept by the static, so callers must not release the pointer.
  // Writing and reading share this one strategy.
  static TFSFichierCommandes* Strategie() {
    static auto s = Nouveau<TFSFichierCommandes>();
    return s.get();
  }
};

class TListeCommandesEssai : public TListeNetFormatterClass {
 public:
  TS_CLASSE(TListeCommandesEssai, TListeNetFormatterClass)
 protected:
  void DeclarerFormatters() override {
    FFormatterCourant = ClasseNetFormatter<TNetFormatterCommandesEssai>();
    // Copies the current formatter, which must therefore be assigned first.
    FFormatters = {FFormatterCourant};
  }
};

// The container's journal: keeps what is appended; fails the next appends
// or reopens when asked.
class TConteneurJournalEssai : public TFichierNetBase {
 public:
  TS_CLASSE(TConteneurJournalEssai, TFichierNetBase)
  using TFichierNetBase::TFichierNetBase;
  void EcrireCommandes(const TypeCommandesSerialisees& ACommandes, IPtr<IErreur>&) override {
    // The check comes before the loop, so a failed append leaves Journal as it was. Each failure
    // uses up one unit: with EchecsEcriture = 2, two calls raise and the third records.
    // EchecCommande only selects the type of exception and has no effect at a count of 0.
    if (EchecsEcriture > 0) {
      --EchecsEcriture;
      if (EchecCommande) throw EExceptionEcritureCommande(Nouveau<TErreur>(u"commande"));
      throw EExceptionEcritureFichier(Nouveau<TErreur>(u"disque plein"));
    }
    for (const auto& c : ACommandes)
      if (c.Actions.Contient(ACS_EcritureDansFichier)) Journal.push_back(c);
  }
  void Reouvrir(bool) override {
    // Counted before the possible failure, so refused attempts are included. Unlike
    // EchecsEcriture, EchecReouverture doesn't run out: it holds until the test clears it.
    ++Reouvertures;
    if (EchecReouverture) throw EExceptionEcritureFichier(Nouveau<TErreur>(u"réouverture"));
  }
  std::vector<TypeCommandeSerialisee> Journal;
  int EchecsEcriture = 0;
  bool EchecCommande = false;
  bool EchecReouverture = false;
  int Reouvertures = 0;
};

class TPersonnalisationTransEssai : public TPersonnalisationNetBase {
 public:
  TS_CLASSE(TPersonnalisationTransEssai, TPersonnalisationNetBase)
  TPersonnalisationTransEssai() : TPersonnalisationNetBase(Nouveau<TListeCommandesEssai>()) {}
  void CreerFichierNetBase(TNetBase* ABase, IPtr<IFichierNetBase>& AFichier) override {
    // TBaseTrans::Conteneur casts to this very class; another container here would make that cast
    // raise.
    AFichier = Nouveau<TConteneurJournalEssai>(static_cast<INetBaseFichier*>(ABase),
                                               TBinaryFormatterClass{}, UString(u".base"));
  }
  void CreerSessionDeTravail(TGestionnaireInvocateursMultiples* g, TNetBase*,
                             IPtr<ISessionDeTravail>& s, IControleBase*) override {
    s = Nouveau<essai::TSessionNB>(g, nullptr);
  }
  void PublierBase(TNetBase*) override {}
  void DepublierBase(TNetBase*) override {}
};

// A parameter set whose parameter 1 is a text.
class TParametresTransEssai : public TParametresBase {
 public:
  TS_CLASSE(TParametresTransEssai, TParametresBase)
  TParametresTransEssai() : TParametresBase(false) {}
  void InitialiserValeursParDefaut() override {}
  void RestaurerParametre(int32_t ANumero, const TDictionnaireParametres& AParametres) override {
    // The name must match the one SetTexte records, as must the number 1; other numbers are
    // ignored.
    if (ANumero == 1) Texte = AParametres.GetString(u"ATexte");
  }
  void Serialiser(IFormatter* f, TCustomFormatSerialisation*) override { f->EcrireString(Texte); }
  void Deserialiser(IFormatter* f, TCustomFormatSerialisation*) override { f->LireString(Texte); }
  // The text changes in memory even when recording is inhibited; only the recorded modification is
  // then left out, unless AForcer demands it.
  void SetTexte(const UString& AValeur, bool AForcer = false) {
    DebuterModification();
    Texte = AValeur;
    if (AForcer || !EnregistrementInhibe())
      EnregistrerModification(1, {CreerParametreString(AValeur, u"ATexte")}, AForcer);
  }
  UString Texte;
};

class TNetBaseTransEssai : public TNetBaseTrans {
 public:
  TS_CLASSE(TNetBaseTransEssai, TNetBaseTrans)
  using TNetBaseTrans::TNetBaseTrans;
  void GetVersionProgramme(TypeVersion& AVersion) override { AVersion = TypeVersion{2, 1, 0, 0}; }
  using TNetBase::GetVersionProgramme;
  void InstancierNetDonnees() override {
    const uint8_t v1[] = {1};
    CreerNetXi(&ConstruireNetXiTransEssai<essai::TypeClasseNB>,
               essai::TXiClassesNB::ClasseStatique(), 1, v1, u"CLASSES");
    CreerNetXi(&ConstruireNetXiTransEssai<essai::TypeEleveNB>, essai::TXiElevesNB::ClasseStatique(),
               1, v1, u"ELEVES");
    auto* d = CreerNonCompte<TNetDonneeParametresBase>(this, TypeVersion{});
    // Parametres must be set before this method runs. When it is null the parameter block is still
    // added, but without the "ESSAI" set.
    if (Parametres) d->Ajouter(CreerNonCompte<TNetParametresBase>(this, Parametres, u"ESSAI"));
    AjouterNetDonnee(d);
  }
  TParametresTransEssai* Parametres = nullptr;
};

// Broadcasts, journal entries and the commit mode, as the tests see them.
class TEmetteurTransEssai : public TObjetInterfacable, public virtual IEmetteurCommandesReseau {
 public:
  TS_CLASSE(TEmetteurTransEssai, TObjetInterfacable)
  TS_INTERFACES(IEmetteurCommandesReseau)
  TEmetteurTransEssai() : TObjetInterfacable(true) {}
  void EmettreCommandes(const std::vector<TypeCommandeSerialisee>& c, int32_t m) override {
    // Batches are flattened while masks are kept one per call: a call with three commands adds
    // three entries to Emises and one to Masques, and an empty batch still adds its mask.
    for (const auto& x : c) Emises.push_back(x);
    Masques.push_back(m);
  }
  std::vector<TypeCommandeSerialisee> Emises;
  std::vector<int32_t> Masques;
};

class TJournauxTransEssai : public TObjetInterfacable, public virtual IJournauxEvenements {
 public:
  TS_CLASSE(TJournauxTransEssai, TObjetInterfacable)
  TS_INTERFACES(IJournauxEvenements)
  TJournauxTransEssai() : TObjetInterfacable(true) {}
  void AjouterEvenement(const UString& c, const UString& t, int32_t, const UString& x,
                        const UString&) override {
    // Only three of the five arguments are kept: "a", "b" and "c" give the line "a/b/c".
    Lignes.push_back(c + u"/" + t + u"/" + x);
  }
  std::vector<UString> Lignes;
};

class TModeCommitTransEssai : public TObjetInterfacable, public virtual IModeCommit {
 public:
  TS_CLASSE(TModeCommitTransEssai, TObjetInterfacable)
  TS_INTERFACES(IModeCommit)
  TModeCommitTransEssai() : TObjetInterfacable(true) {}
  TypeModeCommit GetModeCommit() override { return Mode; }
  TypeModeCommit Mode = TypeModeCommit::cCommitLocal;
};

// One loaded transactional base with its parameter set, recording and
// broadcasting.
struct TBaseTrans {
  // The order matters: the memory base exists before the stored base that receives it, the
  // parameter set is attached before loading ends, and change tracking starts only after that,
  // once the initial state is in place.
  TBaseTrans() {
    Parametres = CreerNonCompte<TParametresTransEssai>();
    Xi = CreerNonCompte<essai::TBaseNBXi>();
    Net = Nouveau<TNetBaseTransEssai>(
        0u, Xi, 0u, IPtr<IPersonnalisationNetBase>(Nouveau<TPersonnalisationTransEssai>()),
        &Notifications);
    Net->Parametres = Parametres;
    IPtr<IErreur> e;
    Net->TerminerLecture(nullptr, true, e);
    Net->SetSuiviModifications(true);
    Net->SetSqueletteActif(true);
    Net->CreerNotifiantReseau(129);
  }
  // Net goes first because it was given Xi and Parametres as plain pointers. Those two aren't
  // counted and are destroyed by hand, so no reference to Net should be kept beyond this object.
  ~TBaseTrans() {
    Net->Fermer();
    Net = nullptr;
    Xi->Detruire();
    Parametres->Detruire();
  }
  // A copy would destroy Xi and Parametres twice.
  TBaseTrans(const TBaseTrans&) = delete;
  TBaseTrans& operator=(const TBaseTrans&) = delete;

  TConteneurJournalEssai& Conteneur() const {
    return dynamic_cast<TConteneurJournalEssai&>(*Net->GetFichierNetBase());
  }
  std::vector<TypeCommandeSerialisee>& Journal() const { return Conteneur().Journal; }
  uint32_t CreerClasse(const UString& ANom) {
    essai::TypeClasseNB c;
    c.Nom = ANom;
    return Xi->Classes->CreerArticle(c);
  }
  void RenommerClasse(uint32_t ANumero, const UString& ANom) {
    essai::TypeClasseNB c;
    // The whole record is read first so that its Ident survives the change of name.
    Xi->Classes->Lire(ANumero, c);
    c.Nom = ANom;
    Xi->Classes->Modifier(ANumero, c);
  }
  // Ident -> name of every class, and the parameter text.
  std::map<uint32_t, UString> Classes() const {
    // Keyed by Ident and not by record number, so the maps of two bases can be compared directly.
    std::map<uint32_t, UString> r;
    for (uint32_t n : *Xi->Classes) r[Xi->Classes->Article(n).Ident] = Xi->Classes->Article(n).Nom;
    return r;
  }
  // Replays journal entries [ADebut, end) of AAutre here.
  void Rejouer(const std::vector<TypeCommandeSerialisee>& AJournal, size_t ADebut = 0) {
    // The entries are joined into one buffer and read in a single call. With five entries and
    // ADebut = 3, the fourth and fifth are replayed; an ADebut at or past the end leaves the
    // buffer empty and nothing is read.
    std::vector<uint8_t> o;
    for (size_t i = ADebut; i < AJournal.size(); ++i)
      o.insert(o.end(), AJournal[i].Flux.begin(), AJournal[i].Flux.end());
    if (!o.empty()) Net->GetLectureEcritureCommandes()->LireCommandes(o);
  }

  // Net receives the address of this member, so it stays declared before Net: members are
  // destroyed in reverse order.
  TGestionnaireInvocateursMultiples Notifications;
  TParametresTransEssai* Parametres;
  essai::TBaseNBXi* Xi;
  IPtr<TNetBaseTransEssai> Net;
};

}  // namespace tessaron::essai
