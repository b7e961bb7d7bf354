// TNetBase: fields, states, versions and stored data, events, proxies,
// closing and flushing. The read, creation and write paths are in
// NetBaseLecture.cpp.
#include "database/NetBase.h"

#include <algorithm>
#include <cstring>

#include "database/BaseXi.h"
#include "database/CheminsAnnexesBase.h"
#include "database/DictionnaireConvertisseurs.h"
#include "database/LectureEcritureCommandesModifications.h"
#include "database/NetBaseOutils.h"
#include "database/NetXi.h"
#include "database/OptionsLibrairies.h"
#include "database/Ressources.h"
#include "database/VerificateurBase.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Guid.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "invocation/ProxyServiceInvocable.h"

namespace tessaron {

namespace {

// The persistence of a table that this base does not store: it only gives
// the table fresh Idents.
class TPersistanceBidonPourIdentsAuto : public TObjetInterfacable, public virtual IPersistanceXi {
 public:
  TS_CLASSE(TPersistanceBidonPourIdentsAuto, TObjetInterfacable)
  TS_INTERFACES(IPersistanceXi)
  explicit TPersistanceBidonPourIdentsAuto(TXiClientServeur_* ATable)
      : TObjetInterfacable(true), FTable(ATable) {}

  // Gives the record an Ident before it enters the table. The Ident is written as 4 bytes at the
  // Ident field's offset inside the raw record, so AEnregistrement must have the table's record
  // layout.
  uint32_t CreerArticle(void* AEnregistrement) override {
    const uint32_t LIdent = FTable->IdentProchain();
    std::memcpy(static_cast<char*>(AEnregistrement) + FTable->ChampIdent()->Offset(), &LIdent, 4);
    const uint32_t LNumero = FTable->DoCreer(AEnregistrement);
    if (LNumero == 0) {
      // A refused creation (article number 0) gives the Ident back. If the last Ident was 41, the
      // attempt took 42, and setting the last one to 41 lets the next creation take 42 again.
      FTable->SetDernierIdent(LIdent - 1);
      throw EExceptionCreationImpossible(FTable);
    }
    // The caller's buffer is read back from the table, so that it holds the article as the table
    // keeps it and not as it was passed in.
    FTable->LireArticle(LNumero, AEnregistrement);
    return LNumero;
  }
  bool ModifierArticle(uint32_t ANumero, void* AEnregistrement) override {
    // A refusal by the table becomes an exception. The method therefore returns true or raises,
    // and false is not a possible answer.
    if (!FTable->DoModifier(ANumero, AEnregistrement))
      throw EExceptionModificationImpossible(Charger(RS_ModificationImpossible));
    FTable->LireArticle(ANumero, AEnregistrement);
    return true;
  }
  bool SupprimerArticle(uint32_t ANumero) override {
    if (!FTable->DoSupprimer(ANumero)) throw EExceptionArticleInexistant(FTable, ANumero);
    return true;
  }
  UString GetNomPersistance() override { return UString(FTable->ClassName()) + u"_tmp"; }

  TXiClientServeur_* Table() const { return FTable; }

 private:
  TXiClientServeur_* FTable;
};

// Base published by the default personalisation, shared by the whole process. This plain pointer
// does not own the base, which is why BeforeDestruction has it withdrawn through DepublierBase.
TNetBase* GBasePubliee = nullptr;

}  // namespace

namespace outils_netbase {

TypeVersion Premiers(const TypeVersion& AVersion, size_t ANombre) {
  const size_t n = std::min(ANombre, AVersion.Numeros.size());
  return TypeVersion(std::vector<uint8_t>(AVersion.Numeros.begin(), AVersion.Numeros.begin() + n));
}

IPtr<IErreur> ErreurTexte(const UString& AMessage) {
  return Nouveau<TErreur>(AMessage);
}

IPtr<IErreur> ErreurDe(const Exception& AException) {
  if (auto* r = dynamic_cast<const EResultat*>(&AException)) {
    IPtr<IResultat> LResultat = r->GetResultat();
    // A result that is already an error is returned as the same object, not rebuilt. DansRapport
    // compares by identity and could not recognise a copy.
    if (auto e = Supports<IErreur>(LResultat)) return e;
    IPtr<IErreur> e = ErreurTexte(AException.Message());
    // A result that is not an error is attached to the new one, so that its details are kept
    // beside the message.
    if (LResultat) e->AjouterResultat(LResultat);
    return e;
  }
  return ErreurTexte(AException.Message());
}

// Must be called from inside a catch block: the bare throw raises the current exception again to
// find its type, and with none in flight it ends the program. An exception of neither family below
// leaves this function; ErreurOuEtrangere exists to catch that case.
IPtr<IErreur> ErreurDeExceptionCourante() {
  try {
    throw;
  } catch (const Exception& e) {
    return ErreurDe(e);
  } catch (const std::exception& e) {
    return ErreurTexte(DepuisUtf8(e.what()));
  }
}

// Turns the current exception into an error. One that cannot be converted is stored in AEtrangere
// for the caller to raise later, and null is returned. AEtrangere is left as it was when the
// conversion succeeds.
IPtr<IErreur> ErreurOuEtrangere(std::exception_ptr& AEtrangere) {
  try {
    return ErreurDeExceptionCourante();
  } catch (...) {
    AEtrangere = std::current_exception();
    return nullptr;
  }
}

// Tells whether AErreur is ARapport itself or one of the results it holds. The test is on object
// identity, so two errors with the same text are different. A null on either side answers false.
bool DansRapport(const IPtr<IErreur>& ARapport, const IPtr<IErreur>& AErreur) {
  if (!ARapport || !AErreur) return false;
  if (ARapport == AErreur) return true;
  return std::ranges::any_of(ARapport->GetTousLesResultats(),
                             [&](const IPtr<IResultat>& r) { return r == AErreur; });
}

}  // namespace outils_netbase

using outils_netbase::Premiers;

// --- Default personalisation.

void TPersonnalisationNetBase::CreerContexteSerialisation(TNetBase*,
                                                          IPtr<IContexteSerialisation>& AContexte) {
  AContexte = Nouveau<TContexteSerialisation>();
}

void TPersonnalisationNetBase::CreerFichierNetBase(TNetBase* ABase,
                                                   IPtr<IFichierNetBase>& AFichier) {
  AFichier =
      Nouveau<TFichierNetBase>(ABase, TBinaryFormatterClass::De<TBinaryFormatter>(), UString());
}

void TPersonnalisationNetBase::GetModesOuvertureParDefaut(TNetBase*, TypeModesOuverture& AModes) {
  AModes = {GOF_LectureEcriture};
}

void TPersonnalisationNetBase::CreerSessionDeTravail(
    TGestionnaireInvocateursMultiples* AGestionnaire, TNetBase*, IPtr<ISessionDeTravail>& ASession,
    IControleBase*) {
  // The session keeps no reference to the base: the base owns the session.
  ASession = Nouveau<TNetSessionDeTravail>(AGestionnaire, nullptr);
}

// Bases with a number other than 0 are ignored without an error. Publishing the same base twice is
// accepted, but a second base is refused until the first one is withdrawn.
void TPersonnalisationNetBase::PublierBase(TNetBase* ABase) {
  if (ABase->GetNumeroBase() != 0) return;
  if (GBasePubliee && GBasePubliee != ABase)
    throw Exception(Charger(RS_ImpossiblePublierDeuxBases));
  GBasePubliee = ABase;
}

void TPersonnalisationNetBase::DepublierBase(TNetBase* ABase) {
  // Withdrawing a base that is not the published one changes nothing. Fermer and BeforeDestruction
  // can therefore both call this for the same base.
  if (GBasePubliee == ABase) GBasePubliee = nullptr;
}

TNetBase* TPersonnalisationNetBase::BasePubliee() {
  return GBasePubliee;
}

// --- Creation and destruction.

TNetBase::TNetBase(uint32_t ANumeroBase, TBaseXi* ABaseXi, uint32_t AEtatsInitiaux,
                   IPtr<IPersonnalisationNetBase> APersonnalisation,
                   TGestionnaireInvocateursMultiples* AGestionnaireNotif)
    : TObjetInterfacable(true),
      FNumeroBase(ANumeroBase),
      FBaseXiCreation(ABaseXi),
      FPersonnalisationCreation(APersonnalisation),
      FGestionnaireNotif(AGestionnaireNotif),
      FGestionnaire(std::make_unique<TGestionnaireInvocateursMultiples>()),
      FEtats(AEtatsInitiaux),
      FListeProxies(std::make_unique<TListeProxiesServicesInvocables>()) {
  // A working copy does not keep the personalisation, so later steps that test FPersonnalisation
  // skip it. FPersonnalisationCreation still holds it until AfterConstruction, which needs it to
  // create the copy's own context, container and session.
  if (!AEtat(EtatsNetBase::CopieDeTravail)) FPersonnalisation = APersonnalisation;
  if (APersonnalisation) APersonnalisation->GetListeNetFormatterClass(FListeFormatters);
  FDrapeaux = OptionsLibrairies().netbase.NouvelleBaseCommeExemple ? 2 : 0;
}

// Second half of the construction. It calls virtual methods and hands this to the personalisation,
// which must wait until the object is complete: inside the constructor, a descendant's SetBaseXi
// would not be reached.
void TNetBase::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  SetBaseXi(FBaseXiCreation);
  // Moving the pointer out drops the creation reference when this method ends. A working copy then
  // holds no personalisation at all.
  const IPtr<IPersonnalisationNetBase> LPersonnalisation = std::move(FPersonnalisationCreation);
  if (LPersonnalisation) {
    LPersonnalisation->CreerContexteSerialisation(this, FContexte);
    LPersonnalisation->CreerFichierNetBase(this, FFichierNetBase);
    if (FFichierNetBase) {
      FFichierNetBase->SetGestionnaireInvocateurs(FGestionnaireNotif);
      IPtr<IErreur> LIgnoree;
      FFichierNetBase->SetChemin(UString(), true, LIgnoree);
    }
    if (FListeFormatters)
      FLectureEcritureCommandes =
          std::make_unique<TLectureEcritureCommandesModifications>(FListeFormatters, FContexte);
    LPersonnalisation->CreerSessionDeTravail(FGestionnaire.get(), this, FSession, this);
  }
  FModeOuverture = GOF_Aucun;
  FShiftAutorise = false;
}

// Takes the base apart while its virtual methods can still be reached. The order matters: the
// stored data go while the context and the container that list them still exist, and the bidon
// persistences are detached before the in-memory base is let go.
void TNetBase::BeforeDestruction() {
  TObjetInterfacable::BeforeDestruction();
  if (FPersonnalisation) FPersonnalisation->DepublierBase(this);
  FSession = nullptr;
  FBaseSource = nullptr;
  FConvertisseurs.reset();
  FControleursPostLecture.clear();
  FControleursPreEcriture.clear();
  if (FVerifiable) {
    // The registration is withdrawn before the reference is dropped, while the pointer given to
    // the registry functions is still valid.
    InscrireVerifiable(FVerifiable.get(), false);
    FVerifiable = nullptr;
  }
  FLectureEcritureCommandes.reset();
  ViderNetDonnees();
  LibererPersistancesBidon();
  // The in-memory base must not keep a list that is freed below.
  TNetBase::SetBaseXi(nullptr);
  // Last step, for listeners that hold a pointer to this base. FGestionnaire is freed later with
  // the members, so the announcement can still go out.
  Annoncer(evt_DestructionBase);
}

TNetBase::~TNetBase() = default;

void TNetBase::InscrireVerifiable(IInterface* AVerifiable, bool AInscrire) {
  ::tessaron::InscrireVerifiable(IPtr<IInterface>(AVerifiable), AInscrire);
}

// A verifiable that is not a TVerificateurBase is accepted without a check: the cast gives null
// and AErreur stays empty.
void TNetBase::VerifierFinLecture(IInterface* AVerifiable, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  if (auto* LVerificateur = dynamic_cast<TVerificateurBase*>(AVerifiable))
    LVerificateur->VerifierFinLecture(AErreur);
}

IPtr<TNetBase> TNetBase::NouvelleInstance(uint32_t ANumeroBase, TBaseXi* ABaseXi,
                                          uint32_t AEtatsInitiaux,
                                          IPtr<IPersonnalisationNetBase> APersonnalisation,
                                          TGestionnaireInvocateursMultiples* AGestionnaireNotif) {
  return Nouveau<TNetBase>(ANumeroBase, ABaseXi, AEtatsInitiaux, std::move(APersonnalisation),
                           AGestionnaireNotif);
}

// The copy shares the in-memory base of this one and keeps this one alive through FBaseSource.
// NouvelleInstance is virtual, so a descendant can produce a copy of its own class.
IPtr<TNetBase> TNetBase::Cloner() {
  IPtr<IPersonnalisationNetBase> LPersonnalisation = FPersonnalisation;
  IPtr<TNetBase> c = NouvelleInstance(FNumeroBase, FBaseXi, 1u << EtatsNetBase::CopieDeTravail,
                                      LPersonnalisation, FGestionnaireNotif);
  c->FIdentifiantBase = FIdentifiantBase;
  c->FDrapeaux = FDrapeaux;
  c->FGestionVerrouillage = FGestionVerrouillage;
  c->FBaseSource = IPtr<TNetBase>(this);
  c->CopierParametres(this);
  // Builds the copy's stored data for this version. The copy's own version is still empty at this
  // point, so SetVersion does not replace the identifier copied above. With false, the file and
  // written versions are not set.
  c->SetVersion(FVersion, false);
  return c;
}

// --- Events.

void TNetBase::Annoncer(TypeEvenementNetBase AEvenement) {
  FGestionnaire->GetInvocateurMultipleType<TEvenementNetBase>()->GetInvocateur()(this, AEvenement);
}

void TNetBase::NotifierBaseXi(TypeOperationOuverture AOperation) {
  if (!FGestionnaireNotif) return;
  FGestionnaireNotif->GetInvocateurMultipleType<TNotifOpenCloseBaseXi>()->GetInvocateur()(
      FBaseXi, AOperation);
}

void TNetBase::SurEvenement(TypeEvenementNetBase, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
}

void TNetBase::AvantLectureBase(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
}

void TNetBase::ApresLectureBase(IProgression*, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
}

// --- In-memory base and proxies.

bool TNetBase::EstChargee() {
  return AEtat(EtatsNetBase::Chargee);
}

// The previous in-memory base loses its pointer to the proxy list before it is replaced, since
// that list belongs to this object. A working copy skips this, because the in-memory base it
// shares uses the proxies of the source base.
void TNetBase::SetBaseXi(TBaseXi* ABaseXi) {
  if (FBaseXi && FBaseXi != ABaseXi && !AEtat(EtatsNetBase::CopieDeTravail))
    TSetupBaseXi::SetListeProxies(FBaseXi, nullptr);
  FBaseXi = ABaseXi;
  InstallerProxies();
}

// Chooses the list that the in-memory base uses. Outside a transaction the second list takes
// precedence when there is one; at a transaction depth above 0 the own list is used. With a second
// list set, going from depth 0 to 1 switches to the own list, and returning to 0 switches back.
void TNetBase::InstallerProxies() {
  if (!FBaseXi || AEtat(EtatsNetBase::CopieDeTravail)) return;
  TListeProxiesServicesInvocables* LEnUsage =
      FSecondeListeProxies ? FSecondeListeProxies.get() : FListeProxies.get();
  TSetupBaseXi::SetListeProxies(FBaseXi,
                                FProfondeurTransaction > 0 ? FListeProxies.get() : LEnUsage);
}

void TNetBase::SetListeProxies(TListeProxiesServicesInvocables* AListe) {
  // Without this test, giving the current list again would free it: LAncienne would own the same
  // object and delete it on return while it is still installed.
  if (AListe == FListeProxies.get()) return;
  // The old list lives until the end of the method. The in-memory base is thus given the new list
  // before the one it was using is freed.
  std::unique_ptr<TListeProxiesServicesInvocables> LAncienne = std::move(FListeProxies);
  FListeProxies.reset(AListe);
  InstallerProxies();
}

void TNetBase::SetSecondeListeProxies(TListeProxiesServicesInvocables* AListe) {
  if (AListe == FSecondeListeProxies.get()) return;
  std::unique_ptr<TListeProxiesServicesInvocables> LAncienne = std::move(FSecondeListeProxies);
  FSecondeListeProxies.reset(AListe);
  InstallerProxies();
}

// --- States.

bool TNetBase::EstLectureFluxPartielle() {
  return AEtat(EtatsNetBase::LectureFlux) && !AEtat(EtatsNetBase::FluxBaseComplete);
}

void TNetBase::SetDrapeauLibre(bool AValeur) {
  // FDrapeaux packs two flags: value 1 is the free flag, value 2 the new-base-as-example flag.
  // Each setter changes its own bit and leaves the other.
  FDrapeaux = AValeur ? (FDrapeaux | 1) : (FDrapeaux & ~1);
}

void TNetBase::SetNouvelleBaseCommeExemple(bool AValeur) {
  FDrapeaux = AValeur ? (FDrapeaux | 2) : (FDrapeaux & ~2);
}

void TNetBase::AjouterEtat(int32_t AEtat) {
  // States are bit ranks from 0 to 31, and a shift by 32 or more would be undefined. A state
  // already present is ignored, so tables and container are told once for each real change.
  if (AEtat < 0 || AEtat >= 32 || this->AEtat(AEtat)) return;
  // The tables are told before the bit is set, and RetirerEtat tells them after clearing it. A
  // table that asks for the state during either call therefore finds it absent.
  for (TNetXi* t : FNetTables) t->EtatAjoute(AEtat);
  FEtats |= 1u << AEtat;
  if (AEtat == EtatsNetBase::EnvoiPartiel)
    if (auto p = Supports<INetEnvoiPartiel>(FFichierNetBase)) p->DebuterEnvoiPartiel();
}

void TNetBase::RetirerEtat(int32_t AEtat) {
  if (AEtat < 0 || AEtat >= 32 || !this->AEtat(AEtat)) return;
  FEtats &= ~(1u << AEtat);
  // The container ends its partial sending before the tables are told, the reverse of the order in
  // AjouterEtat.
  if (AEtat == EtatsNetBase::EnvoiPartiel)
    if (auto p = Supports<INetEnvoiPartiel>(FFichierNetBase)) p->TerminerEnvoiPartiel();
  for (TNetXi* t : FNetTables) t->EtatRetire(AEtat);
}

// --- Versions and identity.

void TNetBase::GetVersionProgramme(TypeVersion& AVersion) {
  AVersion = TypeVersion();
}

TypeVersion TNetBase::GetVersionProgramme() {
  TypeVersion v;
  GetVersionProgramme(v);
  return v;
}

// PCV_NONASSIGNE when there is no formatter registry or when the registry has no current
// formatter.
TypeProduitCorvalis TNetBase::GetProduitProgramme() {
  if (!FListeFormatters) return PCV_NONASSIGNE;
  TNetFormatterClass c = FListeFormatters->GetFormatterCourant();
  return c ? c->GetProduit() : PCV_NONASSIGNE;
}

void TNetBase::SetVersion(const TypeVersion& AVersion, bool AFichier) {
  // Must come before FVersion changes, since it compares with it. A new, non-empty file version
  // starts with a fresh converter dictionary, even if the difference lies beyond the third number.
  // A partial stream read keeps the existing one.
  if (AFichier && !EstLectureFluxPartielle() && !AVersion.EstVide() && AVersion != FVersion)
    FConvertisseurs = std::make_unique<TDictionnaireConvertisseurs>();
  if (Premiers(AVersion, 3) == Premiers(FVersion, 3)) {
    FVersion = AVersion;
    if (AFichier) FVersionFichier = FVersionEcrite = AVersion;
    return;
  }
  // Moving up to a higher pair of leading numbers makes it a different base for identification.
  // From 7.1.3 to 7.2.0 the test is 7.1.3 < 7.2, so a new identifier is drawn. A base that had no
  // version keeps its identifier.
  if (!FVersion.EstVide() && FVersion < Premiers(AVersion, 2)) NouvelIdentifiantBase();
  FVersion = AVersion;
  if (AFichier) FVersionFichier = FVersionEcrite = AVersion;
  // Old stored data and bidon persistences go before InstancierNetDonnees, because CreerNetXi
  // chooses again for each table, from the new version, between a stored form and a bidon
  // persistence.
  ViderNetDonnees();
  LibererPersistancesBidon();
  // An empty version means a base without stored data. The file and written versions are emptied
  // as well, even when AFichier is false.
  if (Premiers(FVersion, 3).EstVide()) {
    FVersionFichier = TypeVersion();
    FVersionEcrite = TypeVersion();
  } else {
    InstancierNetDonnees();
    if (FPersonnalisation) FPersonnalisation->ApresInstancierNetDonnees(this);
  }
}

UString TNetBase::GetIdentifiantBase() {
  return AEtat(EtatsNetBase::IdentifiantVide) ? UString() : FIdentifiantBase;
}

void TNetBase::NouvelIdentifiantBase() {
  FIdentifiantBase = NouveauGUID().VersTexte();
}

// --- Stored data.

TNetXi* TNetBase::CreerNetXi(TConstructeurNetXi AClasse, const TClasse& ATableClasse,
                             int32_t ALongueurVersion, const uint8_t* AVersion,
                             const UString& ANom) {
  TXiClientServeur_* LTable = FBaseXi ? FBaseXi->GetTableDeClasse(ATableClasse) : nullptr;
  const bool LCopie = AEtat(EtatsNetBase::CopieDeTravail);
  if (AClasse) {
    // A negative length counts as 0 and gives an empty version, where it would otherwise form an
    // invalid range.
    const TypeVersion LDepuis(
        std::vector<uint8_t>(AVersion, AVersion + std::max(ALongueurVersion, 0)));
    if (FVersion >= LDepuis) {
      // A working copy shares the in-memory base: the stored table that it
      // creates must leave the table's persistence as it was.
      IPersistanceXi* LAvant = LTable ? LTable->GetPersistance() : nullptr;
      TNetXi* n = AClasse(this, ALongueurVersion, AVersion, FSession, ANom, LTable, FBaseXi);
      if (LCopie && LTable) LTable->SetPersistance(LAvant);
      // The three functions given to the stored table capture this base. They remain valid because
      // the base destroys its stored tables before it goes away itself.
      n->SetFonctionEtat([this](int32_t e) { return AEtat(e); });
      n->SetConvertisseursPostTable([this, LTable](IPtr<IErreur>& AErreur) {
        // The dictionary is looked up at call time, not captured: SetVersion may have replaced it
        // since the table was created.
        if (FConvertisseurs && LTable) FConvertisseurs->TraiterPostTable(LTable->Classe(), AErreur);
      });
      n->SetCompleterArticlesInitiaux([this, LTable](bool ADepuisBase) {
        if (FBaseXi && LTable) FBaseXi->TraiterArticlesInitiaux(&LTable->Classe(), ADepuisBase);
      });
      AjouterNetDonnee(n);
      return n;
    }
  }
  // Reached without a constructor or with a version that is too old. A working copy leaves the
  // shared table's persistence alone.
  if (LTable && !LCopie) {
    IPtr<IPersistanceXi> p = Nouveau<TPersistanceBidonPourIdentsAuto>(LTable);
    LTable->SetPersistance(p.get());
    // The base keeps the persistence here until LibererPersistancesBidon detaches it from its
    // table.
    FPersistancesBidon.push_back(std::move(p));
  }
  return nullptr;
}

void TNetBase::LibererPersistancesBidon() {
  for (const auto& p : FPersistancesBidon) {
    TXiClientServeur_* t = dynamic_cast<TPersistanceBidonPourIdentsAuto*>(p.get())->Table();
    // Detaches the persistence if the table still uses it. Another one may have been installed in
    // the meantime, and it must stay.
    if (t->GetPersistance() == p.get()) t->SetPersistance(nullptr);
  }
  FPersistancesBidon.clear();
}

// Takes ownership of the datum. A different one already registered under the same name is
// replaced: it leaves the table list and the container first and is destroyed last, so that
// neither keeps a pointer to it. Registering the same object again does not duplicate it in
// FNetTables.
void TNetBase::AjouterNetDonnee(TCustomNetDonnee* ADonnee) {
  auto it = FNetDonnees.find(ADonnee->GetNom());
  if (it != FNetDonnees.end() && it->second != ADonnee) {
    TCustomNetDonnee* LAncienne = it->second;
    std::erase(FNetTables, static_cast<TNetXi*>(dynamic_cast<TNetXi*>(LAncienne)));
    if (FFichierNetBase) FFichierNetBase->RetirerNetDonnee(LAncienne);
    LAncienne->Detruire();
  }
  FNetDonnees[ADonnee->GetNom()] = ADonnee;
  if (auto* t = dynamic_cast<TNetXi*>(ADonnee);
      t && std::find(FNetTables.begin(), FNetTables.end(), t) == FNetTables.end())
    FNetTables.push_back(t);
  if (FContexte) FContexte->SetObjet(ADonnee->GetNom(), ADonnee);
  if (FFichierNetBase) FFichierNetBase->AjouterNetDonnee(ADonnee);
}

void TNetBase::ViderNetDonnees() {
  std::map<UString, TCustomNetDonnee*> LDonnees;
  // The registry is emptied before anything is destroyed. Code called back during the destruction
  // finds no datum by name instead of one that is already freed.
  LDonnees.swap(FNetDonnees);
  FNetTables.clear();
  for (auto& [n, d] : LDonnees) {
    if (FContexte) FContexte->SetObjet(n, nullptr);
    if (FFichierNetBase) FFichierNetBase->RetirerNetDonnee(d);
    d->Detruire();
  }
}

TCustomNetDonnee* TNetBase::GetNetDonneeParNom(const UString& ANom) {
  // The lookup starts from the given name, which the translator may replace according to the
  // file's version. This lets names from an older file reach the present data.
  UString LNom = ANom;
  if (FTranslateur) FTranslateur->TraduireNomNetDonnee(ANom, FVersionFichier, LNom);
  auto it = FNetDonnees.find(LNom);
  return it == FNetDonnees.end() ? nullptr : it->second;
}

TNetXi* TNetBase::GetNetTableParNom(const UString& ANom) {
  UString LNom = ANom;
  if (FTranslateur) FTranslateur->TraduireNomNetDonnee(ANom, FVersionFichier, LNom);
  for (TNetXi* t : FNetTables)
    if (t->GetNom() == LNom) return t;
  return nullptr;
}

// An index outside 0 to the count minus 1 gives null, so a caller can test the result instead of
// the bounds.
TNetXi* TNetBase::GetNetTableParNum(int32_t AIndice) const {
  return AIndice >= 0 && AIndice < GetNombreNetTables() ? FNetTables[static_cast<size_t>(AIndice)]
                                                        : nullptr;
}

void TNetBase::CopierParametres(TNetBase* AAutre) {
  FProduit = AAutre->FProduit;
  if (!FFichierNetBase || !AAutre->FFichierNetBase) return;
  const UString LNom = AAutre->FFichierNetBase->GetNomFichier();
  // The name is passed on when it differs from the current one. A refusal by the container is
  // ignored here.
  if (LNom == FFichierNetBase->GetNomFichier()) return;
  IPtr<IErreur> LIgnoree;
  FFichierNetBase->SetChemin(LNom, true, LIgnoree);
}

void TNetBase::SetControleursPostLecture(std::vector<IPtr<IControleurPostLecture>> AControleurs) {
  FControleursPostLecture = std::move(AControleurs);
}

void TNetBase::SetControleursPreEcriture(std::vector<IPtr<IControleurPreEcriture>> AControleurs) {
  FControleursPreEcriture = std::move(AControleurs);
}

// The old verifiable is unregistered before the new one is created, so the two are not registered
// together. Without a personalisation or an in-memory base, none is left.
void TNetBase::RemplacerVerifiable() {
  if (FVerifiable) {
    InscrireVerifiable(FVerifiable.get(), false);
    FVerifiable = nullptr;
  }
  if (!FPersonnalisation || !FBaseXi) return;
  FVerifiable = FPersonnalisation->CreerVerifiable(FBaseXi);
  if (FVerifiable) InscrireVerifiable(FVerifiable.get(), true);
}

// Asks the current-article management of every table that has one to save its state;
// RestaurerCourants is the counterpart. The number received is not used here.
void TNetBase::SauverCourants(int32_t) {
  for (TNetXi* t : FNetTables)
    if (t->GetTable())
      if (TGestionCourant_* g = t->GetTable()->GestionCourant()) g->Sauver();
}

void TNetBase::RestaurerCourants(int32_t) {
  for (TNetXi* t : FNetTables)
    if (t->GetTable())
      if (TGestionCourant_* g = t->GetTable()->GestionCourant()) g->Restaurer();
}

// --- Path and file.

bool TNetBase::SetChemin(const UString& ANomFichier, bool AMemoireSeulement) {
  const UString LNom = ANomFichier.empty() ? UString() : TPath::Expand(ANomFichier);
  const UString LAncien = FChemin;
  if (AMemoireSeulement || !FFichierNetBase) {
    FChemin = LNom;
  } else {
    IPtr<IErreur> e;
    FFichierNetBase->SetChemin(LNom, true, e);
    if (e) {
      IPtr<IErreur> LIgnoree;
      // The container refused the new name, so it is given the former path again. FChemin has not
      // been touched yet, and no event is announced.
      FFichierNetBase->SetChemin(LAncien, true, LIgnoree);
      return false;
    }
    // The name is read back from the container, which may hold it in another form than the one
    // requested.
    FChemin = LNom.empty() ? LNom : FFichierNetBase->GetNomFichier();
  }
  if (FChemin != LAncien) Annoncer(evt_NomBaseChange);
  return true;
}

UString TNetBase::GetNomFichier() {
  return FFichierNetBase ? FFichierNetBase->GetNomFichier() : UString();
}

UString TNetBase::GetNomAffichage() {
  return FNomAffichage.empty() ? TPath::ExtractFileName(FChemin) : FNomAffichage;
}

bool TNetBase::FichierAccessible() {
  return FFichierNetBase && FFichierNetBase->EstOuvertValide();
}

int64_t TNetBase::GetTailleBase() {
  return FFichierNetBase ? FFichierNetBase->Taille() : 0;
}

// Turns a failed reopening into false. Exceptions outside the Exception family still reach the
// caller.
bool TNetBase::VerifierFichierOuvert(bool AReouvrir) {
  if (!FFichierNetBase) return false;
  try {
    FFichierNetBase->Reouvrir(AReouvrir);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

bool TNetBase::EstModifiee() {
  return FSession && FSession->EstEnCours();
}

UString TNetBase::GetNomFichierParametresUtilisateurs(
    const TypeIdentificationUtilisateur& AUtilisateur) {
  return CheminFichierUtil(FChemin, AUtilisateur.Genre, AUtilisateur.Numero, AUtilisateur.Version);
}

UString TNetBase::GetNomFichierImp(const TypeIdentificationUtilisateur& AUtilisateur) {
  return CheminFichierImp(FChemin, AUtilisateur.Genre, AUtilisateur.Numero, AUtilisateur.Version);
}

// --- Emptying and closing.

void TNetBase::Vider() {
  if (FBaseXi) {
    FBaseXi->Vider();
    TPublisherBaseXi* p = FBaseXi->Publisher();
    // Events of the base are held back while it is reinitialised. Both ways out lift the
    // inhibition, otherwise a failure would leave the publisher silent afterwards.
    p->InhiberEvenementsBase();
    try {
      FBaseXi->Reinitialiser();
    } catch (...) {
      p->DesinhiberEvenementsBase();
      throw;
    }
    p->DesinhiberEvenementsBase();
  }
  // During a partial stream read the personalisation is not told, since the content is then not
  // that of a complete base.
  if (!EstLectureFluxPartielle() && FPersonnalisation) FPersonnalisation->ApresVider(this);
}

void TNetBase::Fermer() {
  // The personalisation is told first, while the base still has its path and its loaded state.
  if (FPersonnalisation) {
    FPersonnalisation->AvantFermeture(this);
    FPersonnalisation->DepublierBase(this);
  }
  // The state is cleared before the announcement, so that a listener asking EstChargee gets false.
  RetirerEtat(EtatsNetBase::Chargee);
  Annoncer(evt_ChargementBaseChange);
  SetChemin(UString(), true);
  if (FListeProxies) FListeProxies->Vider();
  if (FSecondeListeProxies) FSecondeListeProxies->Vider();
}

// The order frames the closing: listeners hear of it while the content is still there, the
// in-memory base is emptied after Fermer, and the final notification comes once everything is
// done.
void TNetBase::FermerBase() {
  if (FGestionnaireNotif && FBaseXi) NotifierBaseXi(cNotifAvantFermeture);
  Annoncer(evt_AvantFermetureBase);
  Fermer();
  if (FBaseXi) FBaseXi->Vider();
  if (FGestionnaireNotif) NotifierBaseXi(cNotifApresFermeture);
}

void TNetBase::SauverParametresUtilisateursJournalise(
    const TypeIdentificationUtilisateur& AUtilisateur, IProgression* AProgression, bool AToujours) {
  // The base goes on whatever happens to the users' parameters; a failure
  // is journalled so that it is not lost.
  UString LMessage;
  try {
    // AToujours saves without asking. Otherwise the base decides, false meaning that the question
    // concerns writing and not reading.
    if (AToujours || GererParametresUtilisateurs(false))
      SauverParametresUtilisateurs(AUtilisateur, AProgression);
  } catch (const Exception& e) {
    LMessage = e.Message();
  } catch (const std::exception& e) {
    LMessage = DepuisUtf8(e.what());
  }
  if (LMessage.empty()) return;
  if (auto j = GetAdminJournalEvenement())
    j->AjouterEvenement(u"Base", 2,
                        Format(RS_EchecSauvegardeParametresUtilisateurs, {FChemin, LMessage}));
}

void TNetBase::FermerEtSauverParametres(bool ASauver,
                                        const TypeIdentificationUtilisateur& AUtilisateur,
                                        IProgression* AProgression) {
  // Saving must come before closing: the names of the users' files are built from FChemin, which
  // Fermer empties.
  if (ASauver) SauverParametresUtilisateursJournalise(AUtilisateur, AProgression, false);
  FermerBase();
}

// --- Flush.

bool TNetBase::DemanderFlush() {
  if (FFlushDemande) return false;
  FFlushDemande = true;
  return true;
}

void TNetBase::Flush() {
  // Cleared before anything can fail or return, so that a new request is accepted whatever the
  // outcome of this flush.
  FFlushDemande = false;
  if (!FFichierNetBase || !FFichierNetBase->CommandesEcritesDepuisFlush()) return;
  try {
    FFichierNetBase->Flush();
  } catch (const EExceptionEcritureFichierPhysique&) {
    if (auto j = GetAdminJournalEvenement())
      j->AjouterEvenement(u"Base", 2,
                          Charger(RS_Anomalie) + u" : " + Charger(RS_FlushEnErreur) + u" : " +
                              Charger(RS_ErreurEcritureFermetureBase));
    // After a physical write failure the base is closed rather than left in use, and the exception
    // raised next tells the caller that the server must stop. Other exceptions from the container
    // pass through with the base still open.
    FermerBase();
    throw EExceptionArretServeurNecessaire(Nouveau<TErreur>(Charger(RS_ErreurEcritureFlush)));
  }
}

void TNetBase::SetSqueletteActif(bool AValeur) {
  const bool LAvant = FSqueletteActif;
  FSqueletteActif = AValeur;
  // The skeleton is rebuilt on the change from inactive to active. Setting true twice does not
  // rebuild it, and FSqueletteActif is already true while the rebuild runs.
  if (AValeur && !LAvant && FGestionSquelette) FGestionSquelette->ReconstruireSquelette();
}

}  // namespace tessaron
