#include "school/files/GestionBaseUtilisateurs.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <set>

#include "database/FichierReseau.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/HorlogeMurale.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "invocation/Interlocuteur.h"
#include "school/files/ArticlesInitiauxUTISCO.h"
#include "school/files/GestionnaireResultatVerrouillageFichier.h"
#include "school/files/ImplInterventionBaseUtilisateursSCO.h"
#include "service/base/ApplicationCommuneCorva.h"
#include "service/hosting/ProxiesServicesLocauxUTI.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_LectureBaseUtilisateursImpossible,
                  u"Lecture de la base utilisateurs %s impossible (%s)");
TS_RESOURCESTRING(RS_ErreurRelectureProfils,
                  u"Erreur relecture fichier profils suite à remplacement");
TS_RESOURCESTRING(RS_ProfilsMisDeCote, u"Le fichier %s illisible est conservé sous le nom %s");
TS_RESOURCESTRING(RS_ProfilsNonMisDeCote, u"Le fichier %s illisible n'a pu être mis de côté (%s)");
TS_RESOURCESTRING(RS_EcritureBaseUtilisateursImpossible,
                  u"Écriture de la base utilisateurs %s impossible (%s)");
TS_RESOURCESTRING(RS_TableUTIInconnueFlux, u"Table stockée inconnue : %s");
TS_RESOURCESTRING(RS_TableUTIFluxIllisible, u"Table %s de la base utilisateurs illisible");
TS_RESOURCESTRING(RS_TablesUTIFluxInvalides,
                  u"Nombre de tables de la base utilisateurs invalide : %d");
TS_RESOURCESTRING(RS_TableUTIFluxRefusee, u"Table %s de la base utilisateurs refusée : %s");

// The stored tables of a stream written with selection.
const char16_t* const KTablesSelectionUTI[] = {u"VoviVev", u"GroupeUtilisateurs", u"Utilisateur",
                                               u"AffectationUtilisateur"};

void JournaliserBaseUTI(int32_t AStatut, const UString& AMessage) {
  if (auto j = GetAdminJournalEvenement()) j->AjouterEvenement(u"Base", AStatut, AMessage);
}

// The message of the first error of a result that holds others (the read
// collects its errors under one of its own), else its own.
UString MessageCauseUTI(IResultat* AResultat) {
  for (const auto& r : AResultat->GetResultats())
    if (r)
      if (UString m = MessageCauseUTI(r.get()); !m.empty()) return m;
  return AResultat->GetMessage();
}

UString MessageExceptionUTI(const std::exception_ptr& AException) {
  try {
    std::rethrow_exception(AException);
  } catch (const EResultat& e) {
    const UString m = e.GetResultat() ? MessageCauseUTI(e.GetResultat().get()) : UString();
    return !m.empty() ? m : e.Message();
  } catch (const Exception& e) {
    return e.Message();
  } catch (const std::exception& e) {
    return DepuisUtf8(e.what());
  } catch (...) {
  }
  return {};
}

// A users base and its file base, owned for a scope.
struct TPaireBaseUTI {
  TBaseXiUTI* Xi = nullptr;
  IPtr<TNetBaseUTI> Net;
  TPaireBaseUTI() = default;
  TPaireBaseUTI(const TPaireBaseUTI&) = delete;
  TPaireBaseUTI& operator=(const TPaireBaseUTI&) = delete;
  ~TPaireBaseUTI() {
    Net = nullptr;
    if (Xi) Xi->Detruire();
  }
};

// The tables of the users base in merge order (referenced tables first).
std::vector<std::pair<const char16_t*, TXiClientServeur_*>> TablesUTI(TBaseXiUTI* b) {
  return {{u"VoviVev", b->VoviVev()},
          {u"Utilisateur", b->Utilisateurs()},
          {u"GroupeUtilisateurs", b->Groupes()},
          {u"ServeurDonnees", b->ServeursDonnees()},
          {u"ServeurSecondaire", b->ServeursSecondaires()},
          {u"AffectationUtilisateur", b->Affectations()}};
}

// One table's merge from ASource into ACible (same class), or its steps.
template <class T>
void FusionnerTableUTI(TXiClientServeur_* ACible, TXiClientServeur_* ASource, TBaseXi* ABaseCible) {
  static_cast<T*>(ACible)->FusionnerDepuis(*static_cast<T*>(ASource), ABaseCible);
}

void PourTableUTI(TBaseXiUTI* b, TXiClientServeur_* t, int AEtape, TXiClientServeur_* ASource,
                  TBaseXi* ACible) {
  auto Faire = [&](auto* ATable) {
    using T = std::remove_pointer_t<decltype(ATable)>;
    if (AEtape == 0) ATable->MarquerNonSynchronises();
    if (AEtape == 1) FusionnerTableUTI<T>(t, ASource, ACible);
    if (AEtape == 2) ATable->SupprimerNonSynchronises();
  };
  if (t == b->VoviVev()) Faire(b->VoviVev());
  if (t == b->Utilisateurs()) Faire(b->Utilisateurs());
  if (t == b->Groupes()) Faire(b->Groupes());
  if (t == b->ServeursDonnees()) Faire(b->ServeursDonnees());
  if (t == b->ServeursSecondaires()) Faire(b->ServeursSecondaires());
  if (t == b->Affectations()) Faire(b->Affectations());
}

}  // namespace

// --- The instanciators.

void TInstanciateurBaseUTI::InstancierBaseUTI(uint32_t ARang, TBaseXiUTI*& ABaseXi,
                                              IPtr<TNetBaseUTI>& ANetBase) {
  ABaseXi = nullptr;
  ANetBase = nullptr;
  try {
    CreerBase(ARang, ABaseXi, ANetBase);
    SurNetBaseCreee(ARang, ABaseXi, ANetBase.get());
  } catch (...) {
    ANetBase = nullptr;
    if (ABaseXi) ABaseXi->Detruire();
    ABaseXi = nullptr;
    throw;
  }
}

void TInstanciateurBaseUTI::CreerBase(uint32_t ARang, TBaseXiUTI*& ABaseXi,
                                      IPtr<TNetBaseUTI>& ANetBase) {
  ABaseXi = CreerNonCompte<TBaseXiUTI>(0, 0u);
  ABaseXi->ServeursDonnees()->SetModeMonoServeur(FModeServeur);
  ANetBase = Nouveau<TNetBaseUTI>(
      ARang, ABaseXi, 0u, IPtr<IPersonnalisationNetBase>(Nouveau<TPersonnalisationBaseUTI>()),
      FGestionnaire);
  ANetBase->ConfigurerProduit(FProduit, 2, FProduitsAcceptes);
  ANetBase->SetOuverturePartagee(FOuverturePartagee ? 1 : 0);
}

IPtr<IInterlocuteur> TInstanciateurBaseUTIServeur::GetInterlocuteurPublication() {
  IPtr<IInterlocuteur> LInterlocuteur;
  if (IPtr<IGestionnaireInterlocuteurs> LGestionnaire = GetGestionnaireInterlocuteurs())
    LGestionnaire->ChercherInterlocuteur(KInterlocuteurPublicationBaseUTI, LInterlocuteur);
  return LInterlocuteur;
}

void TInstanciateurBaseUTIServeur::SurNetBaseCreee(uint32_t ARang, TBaseXiUTI* ABaseXi,
                                                   TNetBaseUTI* ANetBase) {
  auto* LListe = new TProxiesServicesLocauxUTI(ABaseXi);
  ANetBase->SetListeProxies(LListe);
  DeclarerArticlesInitiaux(ABaseXi);
  if (TGestionnaireInvocateursMultiplesCS* g = ABaseXi->GestionnaireInvocateurs())
    g->ViderListeProxies();
  // A pair read from a stream beside the installed one serves nobody.
  if (ARang != 0 || ANetBase->AEtat(EtatsNetBase::SansPublicationApresFlux)) return;
  LListe->Publier(GetInterlocuteurPublication(), ANetBase->GetContexteSerialisation());
}

void TInstanciateurBaseUTIServeur::DeclarerArticlesInitiaux(TBaseXiUTI* ABaseXi) {
  DeclarerArticlesInitiauxUTI(ABaseXi);
}

void TInstanciateurBaseUTIScoServeur::DeclarerArticlesInitiaux(TBaseXiUTI* ABaseXi) {
  DeclarerArticlesInitiauxUTISCO(ABaseXi, FAvecArticlesVieScolaire, ModeServeur());
}

void TInstanciateurBaseUTIScoServeur::CreerBase(uint32_t ARang, TBaseXiUTI*& ABaseXi,
                                                IPtr<TNetBaseUTI>& ANetBase) {
  TInstanciateurBaseUTIServeur::CreerBase(ARang, ABaseXi, ANetBase);
  ANetBase->SetInterventions(Nouveau<TInterventionsBaseUtilisateursSCO>(ABaseXi));
}

// --- The manager.

TGestionBaseUtilisateurs::TGestionBaseUtilisateurs(
    IPtr<IInstanciateurBaseUtilisateurs> AInstanciateur, const UString& ANomFichier)
    : TObjetInterfacable(true), FInstanciateur(std::move(AInstanciateur)) {
  auto LInfo = GetInformationApplication();
  const UString LDossier = LInfo ? LInfo->GetRepertoireDonnees() : UString();
  if (!LDossier.empty() && !ANomFichier.empty()) FNomFichier = TPath::Make(LDossier, ANomFichier);
}

TGestionBaseUtilisateurs::~TGestionBaseUtilisateurs() {
  try {
    Liberer();
  } catch (...) {
  }
}

void TGestionBaseUtilisateurs::Initialiser() {
  Liberer();
  FInstanciateur->InstancierBaseUTI(0, FBaseXiUTI, FNetBaseUTI);
  FNetBaseUTI->SetGestionResultatVerrouillage(
      Nouveau<TGestionnaireResultatVerrouillageFichierUTI>());
}

void TGestionBaseUtilisateurs::Liberer() {
  if (FNetBaseUTI) {
    try {
      FNetBaseUTI->FermerBase();
    } catch (...) {
      FNetBaseUTI = nullptr;
      if (FBaseXiUTI) FBaseXiUTI->Detruire();
      FBaseXiUTI = nullptr;
      throw;
    }
    FNetBaseUTI = nullptr;
  }
  if (FBaseXiUTI) FBaseXiUTI->Detruire();
  FBaseXiUTI = nullptr;
}

void TGestionBaseUtilisateurs::CreerBaseUTI(TBaseXiUTI*& ABaseXiUTI,
                                            IPtr<TNetBaseUTI>& ANetBaseUTI) {
  FInstanciateur->InstancierBaseUTI(1, ABaseXiUTI, ANetBaseUTI);
}

int32_t TGestionBaseUtilisateurs::LireFichier(const UString& AFichier,
                                              const TypeModesOuverture& AModes, UString& AMessage) {
  AMessage.clear();
  try {
    IPtr<IErreur> e;
    FNetBaseUTI->LireBaseDepuisFichiers(AFichier, AModes, e, nullptr, nullptr, {}, nullptr);
    return 0;
  } catch (const EExceptionVerrouillageFichier& e) {
    AMessage = e.GetResultat() ? e.GetResultat()->GetMessage() : e.Message();
    return 1;
  } catch (...) {
    AMessage =
        Format(RS_LectureBaseUtilisateursImpossible,
               {TPath::ExtractFileName(AFichier), MessageExceptionUTI(std::current_exception())});
    return 2;
  }
}

bool TGestionBaseUtilisateurs::CreerFichier(UString& AMessage) {
  const TypeModeOuvertureFichier LMode =
      FNetBaseUTI->GetOuverturePartagee() ? GOF_LectureEcriture : GOF_LectureEcritureExclusive;
  try {
    IPtr<IErreur> e;
    FNetBaseUTI->CreerNouvelleBase(FNomFichier, {LMode}, e, {}, nullptr, nullptr);
    return true;
  } catch (const EExceptionVerrouillageFichier& e) {
    AMessage = e.GetResultat() ? e.GetResultat()->GetMessage() : e.Message();
  } catch (...) {
    AMessage = Format(RS_LectureBaseUtilisateursImpossible,
                      {FNomFichier, MessageExceptionUTI(std::current_exception())});
  }
  return false;
}

bool TGestionBaseUtilisateurs::MettreDeCoteFichierIllisible() {
  ISystemeFichiers& s = SystemeFichiers();
  const std::string LSource = TPath::VersNatif(FNomFichier);
  char LDate[32] = {};
  const std::time_t t = SecondesMurales();
  struct tm LTemps {};
  ::localtime_r(&t, &LTemps);
  std::strftime(LDate, sizeof LDate, "%Y%m%d-%H%M%S", &LTemps);
  int LErreur = 0;
  for (int k = 0; k < 100; ++k) {
    std::string LCible = LSource + ".illisible-" + LDate;
    if (k > 0) LCible.append("-").append(std::to_string(k));
    if (s.RenommerSansRemplacer(LSource, LCible) == 0) {
      s.ChangerMode(LCible, S_IRUSR | S_IWUSR);
      s.SynchroniserDossier(TPath::VersNatif(TPath::ExtractFilePath(FNomFichier)));
      JournaliserBaseUTI(2, Format(RS_ProfilsMisDeCote, {FNomFichier, DepuisUtf8(LCible)}));
      return true;
    }
    LErreur = errno;
    if (LErreur != EEXIST) break;
  }
  JournaliserBaseUTI(
      2, Format(RS_ProfilsNonMisDeCote, {FNomFichier, DepuisUtf8(std::strerror(LErreur))}));
  return false;
}

int32_t TGestionBaseUtilisateurs::Charger(bool AVerifierEcriture) {
  if (FNomFichier.empty() || !FNetBaseUTI) return CBU_SansNom;
  int32_t LCode;
  UString LMessage;
  if (TFile::Exists(FNomFichier)) {
    TypeModesOuverture LModes;
    if (FNetBaseUTI->GetOuverturePartagee()) LModes = {GOF_LectureEcriture, GOF_LectureSeule};
    switch (LireFichier(FNomFichier, LModes, LMessage)) {
      case 0:
        LCode = CBU_Lu;
        break;
      case 1:
        LCode = CBU_Verrouille;
        break;
      default: {
        MessageSimple(LMessage, UString());
        JournaliserBaseUTI(2, LMessage);
        // The unreadable file is kept aside: a new one never takes its place
        // while it is still there.
        UString LMessageCreation;
        if (!MettreDeCoteFichierIllisible()) {
          LCode = CBU_Verrouille;
          LMessage.clear();
          break;
        }
        // The new base starts from a new pair: nothing of the refused read
        // (its Ident counters, its roles and marks) passes into it.
        Initialiser();
        if (CreerFichier(LMessageCreation)) {
          LCode = CBU_Remplace;
        } else {
          LCode = CBU_Verrouille;
          LMessage = LMessageCreation;
        }
      }
    }
  } else {
    LCode = CreerFichier(LMessage) ? CBU_Cree : CBU_CreationImpossible;
  }
  if (LCode == CBU_Lu || LCode == CBU_Remplace || LCode == CBU_Cree) {
    if (AVerifierEcriture && !Ecrire()) LCode = CBU_EcritureImpossible;
  } else if (!LMessage.empty()) {
    MessageSimple(LMessage, UString());
    JournaliserBaseUTI(2, LMessage);
  }
  return LCode;
}

bool TGestionBaseUtilisateurs::Ecrire() {
  const TypeModeOuvertureFichier LMode = FNetBaseUTI ? FNetBaseUTI->GetModeOuverture() : GOF_Aucun;
  if (LMode == GOF_Aucun || LMode == GOF_LectureSeule || LMode == GOF_LectureSeuleExclusive)
    return true;
  try {
    IPtr<IErreur> e;
    FNetBaseUTI->EnregistrerBase({}, e, 0, nullptr);
    return true;
  } catch (...) {
    JournaliserBaseUTI(2, Format(RS_EcritureBaseUtilisateursImpossible,
                                 {FNomFichier, MessageExceptionUTI(std::current_exception())}));
    return false;
  }
}

TStream* TGestionBaseUtilisateurs::GetFluxFichier() {
  IFichierNetBase* f = FNetBaseUTI ? FNetBaseUTI->GetFichierNetBase() : nullptr;
  TFichierReseau* r = f ? f->GetFichierReseau() : nullptr;
  return r && r->GetFormatter() ? r->GetFormatter()->GetFlux() : nullptr;
}

// --- Streams.

void TGestionBaseUtilisateurs::VerifierInitialise() const {
  if (!FNetBaseUTI) throw EInvalidOperation(u"TGestionBaseUtilisateurs");
}

void TGestionBaseUtilisateurs::EcrireDansFlux(TStream* AFlux, bool AAvecSelection) {
  VerifierInitialise();
  auto f = Nouveau<TBinaryFormatterWithSize>(ENC_UTF8, false, AFlux);
  std::vector<TCustomNetDonnee*> LDonnees;
  if (AAvecSelection) {
    for (const char16_t* n : KTablesSelectionUTI)
      if (TCustomNetDonnee* d = FNetBaseUTI->GetNetDonneeParNom(n)) LDonnees.push_back(d);
  } else {
    for (int32_t i = 0; i < FNetBaseUTI->GetNombreNetTables(); ++i)
      LDonnees.push_back(FNetBaseUTI->GetNetTableParNum(i));
  }
  // The names first, so that a reader knows which tables come before it reads them.
  f->EcrireInteger(static_cast<int32_t>(LDonnees.size()));
  for (TCustomNetDonnee* d : LDonnees) f->EcrireString(d->GetNom());
  // Each table in its stored form, as one sized block.
  for (TCustomNetDonnee* d : LDonnees) {
    TMemoryStream LBloc;
    auto g = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LBloc);
    d->Serialiser(g.get(), nullptr);
    f->EcrireFlux(&LBloc);
  }
  FNetBaseUTI->EcrireEtatsServeurs(f.get());
}

namespace {

// A stream reading state on a stored base for a scope.
class TEtatLectureFluxUTI {
 public:
  explicit TEtatLectureFluxUTI(TNetBase* ABase) : FBase(ABase) {
    FBase->AjouterEtat(EtatsNetBase::LectureFlux);
  }
  ~TEtatLectureFluxUTI() { FBase->RetirerEtat(EtatsNetBase::LectureFlux); }
  TEtatLectureFluxUTI(const TEtatLectureFluxUTI&) = delete;
  TEtatLectureFluxUTI& operator=(const TEtatLectureFluxUTI&) = delete;

 private:
  TNetBase* FBase;
};

// Reads the stored tables of a users-base stream into the fresh pair
// APaire, whose tables absent from the stream are first copied from
// AInstallee so that references to them resolve; with AAvecEtats the
// servers' states follow. Returns the names of the tables read.
std::set<UString> LireFluxDansPaireUTI(IBinaryFormatter* AFormateur, TPaireBaseUTI& APaire,
                                       TBaseXiUTI* AInstallee, bool AAvecEtats) {
  TypeVersion LVersion;
  APaire.Net->GetVersionProgramme(LVersion);
  APaire.Net->SetVersion(LVersion, true);
  int32_t LNombre = 0;
  AFormateur->LireInteger(LNombre);
  if (LNombre < 0 || LNombre > APaire.Net->GetNombreNetTables())
    throw EExceptionLectureStream(
        IPtr<IResultat>(Nouveau<TErreur>(Format(RS_TablesUTIFluxInvalides, {int64_t{LNombre}}))));
  std::vector<TCustomNetDonnee*> LDonnees;
  std::set<UString> LNoms;
  for (int32_t k = 0; k < LNombre; ++k) {
    UString LNom;
    AFormateur->LireString(LNom);
    TCustomNetDonnee* d = APaire.Net->GetNetDonneeParNom(LNom);
    if (!d || !LNoms.insert(LNom).second)
      throw EExceptionLectureStream(
          IPtr<IResultat>(Nouveau<TErreur>(Format(RS_TableUTIInconnueFlux, {LNom}))));
    LDonnees.push_back(d);
  }
  const auto LTables = TablesUTI(APaire.Xi);
  const auto LInstallees = TablesUTI(AInstallee);
  for (size_t i = 0; i < LTables.size(); ++i)
    if (!LNoms.count(LTables[i].first))
      PourTableUTI(APaire.Xi, LTables[i].second, 1, LInstallees[i].second, APaire.Xi);
  {
    TEtatLectureFluxUTI LEtat(APaire.Net.get());
    for (TCustomNetDonnee* d : LDonnees) {
      TMemoryStream LBloc;
      if (AFormateur->LireFlux(&LBloc) < 0)
        throw EExceptionLectureStream(
            IPtr<IResultat>(Nouveau<TErreur>(Format(RS_TableUTIFluxIllisible, {d->GetNom()}))));
      LBloc.SetPosition(0);
      auto g = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LBloc);
      d->Deserialiser(g.get(), nullptr);
      if (LBloc.Restant() != 0)
        throw EExceptionLectureStream(
            IPtr<IResultat>(Nouveau<TErreur>(Format(RS_TableUTIFluxIllisible, {d->GetNom()}))));
    }
  }
  if (AAvecEtats) APaire.Net->LireEtatsServeurs(AFormateur);
  return LNoms;
}

// Brings AInstallee in line with the tables ANoms of ASource: records of the
// same Ident updated, others created, those left deleted; then its missing
// initial records. ATable names the table being changed.
void AlignerBaseUTI(TBaseXiUTI* AInstallee, TBaseXiUTI* ASource, const std::set<UString>& ANoms,
                    const char16_t*& ATable) {
  const auto LCibles = TablesUTI(AInstallee);
  const auto LSources = TablesUTI(ASource);
  // Step 0 marks, 1 merges, 2 deletes, each on the stream's tables only.
  auto Etape = [&](int AEtape, size_t i) {
    if (!ANoms.count(LCibles[i].first)) return;
    ATable = LCibles[i].first;
    PourTableUTI(AInstallee, LCibles[i].second, AEtape, AEtape == 1 ? LSources[i].second : nullptr,
                 AEtape == 1 ? AInstallee : nullptr);
  };
  for (size_t i = 0; i < LCibles.size(); ++i) Etape(0, i);
  for (size_t i = 0; i < LCibles.size(); ++i) Etape(1, i);
  ATable = u"Utilisateur";  // the initial articles: the supervisor, the guest and their group
  AInstallee->InitialiserNouvelleBase();
  for (size_t i = LCibles.size(); i-- > 0;) Etape(2, i);
}

// The servers' states of ASource given to the servers of the same Ident.
template <class T>
void CopierEtatsServeursUTI(TXiClientServeur<T>* ACible, TXiClientServeur<T>* ASource) {
  for (uint32_t n : ASource->GetNumerosArticles()) {
    const T& s = *static_cast<const T*>(ASource->Enregistrement(n));
    const uint32_t c = ACible->GetNumeroParIdent(s.Ident);
    if (!c) continue;
    T r;
    ACible->Lire(c, r);
    if (r.Etat == s.Etat) continue;
    r.Etat = s.Etat;
    ACible->DoModifier(c, &r);
  }
}

// AlignerBaseUTI (then, with AAvecEtats, the servers' states) in a
// transaction of AInstallee, nested in the caller's if one is open: a
// refusal on the way (a reference to a missing article, a clash in a unique
// index...) rolls back every table, index, counter and initial article,
// then raises EExceptionLectureStream naming the table and the cause, so
// that nothing of the stream is kept, written or sent. The outermost commit
// writes the file; a failed write is journalled as Ecrire does, the base
// keeping the stream's content.
void AlignerBaseUTIEnTransaction(TBaseXiUTI* AInstallee, TBaseXiUTI* ASource,
                                 const std::set<UString>& ANoms, bool AAvecEtats,
                                 const UString& ANomFichier) {
  IPtr<ITransactionBase> LTransaction = AInstallee->DebuterTransaction(0);
  const char16_t* LTable = u"";
  try {
    AlignerBaseUTI(AInstallee, ASource, ANoms, LTable);
    if (AAvecEtats) {
      LTable = u"ServeurDonnees";
      CopierEtatsServeursUTI(AInstallee->ServeursDonnees(), ASource->ServeursDonnees());
      LTable = u"ServeurSecondaire";
      CopierEtatsServeursUTI(AInstallee->ServeursSecondaires(), ASource->ServeursSecondaires());
    }
  } catch (const Exception&) {
    LTransaction->Rollback();
    const UString LCause = MessageExceptionUTI(std::current_exception());
    throw EExceptionLectureStream(IPtr<IResultat>(
        Nouveau<TErreur>(Format(RS_TableUTIFluxRefusee, {UString(LTable), LCause}))));
  } catch (...) {
    LTransaction->Rollback();
    throw;
  }
  try {
    LTransaction->Commit();
  } catch (...) {
    JournaliserBaseUTI(2, Format(RS_EcritureBaseUtilisateursImpossible,
                                 {ANomFichier, MessageExceptionUTI(std::current_exception())}));
  }
}

}  // namespace

void TGestionBaseUtilisateurs::RemplacerDonnees(IFormatter* AFormateur) {
  VerifierInitialise();
  auto* LBinaire = dynamic_cast<IBinaryFormatter*>(AFormateur);
  if (!LBinaire) throw EInvalidOperation(u"TGestionBaseUtilisateurs.RemplacerDonnees");
  TPaireBaseUTI LPaire;
  CreerBaseUTI(LPaire.Xi, LPaire.Net);
  const std::set<UString> LNoms = LireFluxDansPaireUTI(LBinaire, LPaire, FBaseXiUTI, false);
  AlignerBaseUTIEnTransaction(FBaseXiUTI, LPaire.Xi, LNoms, false, FNomFichier);
}

void TGestionBaseUtilisateurs::LireDepuisFlux(TStream* AFlux, bool /*ARemplacerTout*/) {
  // Both forms read the whole stream, servers' states included, into a
  // separate pair before anything installed changes; the installed objects
  // are then brought in line in one transaction, so that references to them
  // stay valid and a refusal leaves them as they were.
  VerifierInitialise();
  AFlux->SetPosition(0);
  auto f = Nouveau<TBinaryFormatterWithSize>(ENC_UTF8, false, AFlux);
  TPaireBaseUTI LPaire;
  CreerBaseUTI(LPaire.Xi, LPaire.Net);
  const std::set<UString> LNoms = LireFluxDansPaireUTI(f.get(), LPaire, FBaseXiUTI, true);
  AlignerBaseUTIEnTransaction(FBaseXiUTI, LPaire.Xi, LNoms, true, FNomFichier);
}

bool TGestionBaseUtilisateurs::Remplacer(const UString& AFichier) {
  Liberer();
  Initialiser();
  UString LMessage;
  const bool LLu = LireFichier(AFichier, {GOF_LectureEcritureExclusive}, LMessage) == 0;
  std::exception_ptr LEchecEcriture;
  if (LLu) {
    try {
      IPtr<IErreur> e;
      FNetBaseUTI->EcrireCopie(FNomFichier, e, false, false);
      if (e) throw EExceptionEcritureFichier(IPtr<IResultat>(e));
    } catch (...) {
      LEchecEcriture = std::current_exception();
    }
  }
  Liberer();
  Initialiser();
  const int32_t LCode = Charger(false);
  if (!LLu) throw Exception(LMessage);
  // The copy failed: the former file is loaded again, and the failure said.
  if (LEchecEcriture) throw Exception(MessageExceptionUTI(LEchecEcriture));
  if (LCode != CBU_Lu) throw Exception(tessaron::Charger(RS_ErreurRelectureProfils));
  return true;
}

}  // namespace tessaron
