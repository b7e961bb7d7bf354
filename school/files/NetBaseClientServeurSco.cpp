// The served school base: its version gate, its moment hook, its history
// records and the rollback records of its transactions.
#include "school/files/NetBaseClientServeurSco.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <mutex>
#include <new>
#include <utility>

#include "database/BaseXiUTI.h"
#include "database/MotDePasseChiffre.h"
#include "database/NetBaseTrans.h"
#include "database/Ressources.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/MagasinCles.h"
#include "school/base/BaseXiSco.h"
#include "school/base/CompteursVerrouillages.h"
#include "school/base/RequetesMinimales.h"
#include "school/engine/InfosRollbackGestionViolations.h"
#include "school/engine/UtilitaireSco_PoidsCours.h"
#include "school/engine/UtilitaireTraceCalcul.h"
#include "school/files/ListeNetFormatterClassSco.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/people/ServicesCopiesUtilisateurs.h"
#include "school/interfaces/settings/ServiceSco_InformationBase.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/settings/ParametresPropriete.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/life/CachePartiesLiees.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/timetable/RequetesCacheOccupation.h"
#include "school/queries/timetable/RequetesCacheRessourceOccupation.h"

namespace tessaron {

namespace {

// Built-in addresses, used by LireAdresse when the key store gives no usable text.
constexpr const char16_t* KPageAnciennesVersionsKIV =
    u"https://www.editeur.invalid/kiv/anciennes-versions";
constexpr const char16_t* KPageAnciennesVersionsMALVERO =
    u"https://www.editeur.invalid/malvero/anciennes-versions";
constexpr const char16_t* KPageTelechargementMALVERO =
    u"https://www.editeur.invalid/malvero/telechargement";

// Returns the key store's text when the value exists and is a string; a missing value, another
// type or an ERegistryException gives ADefaut. An empty string counts as found and is returned as
// such, so a page can be blanked by configuration.
UString LireAdresse(UStringView ANom, const char16_t* ADefaut) {
  try {
    TValeurRegistre v;
    if (TMagasinCles::LireValeur(HKEY_LOCAL_MACHINE, CCleAdressesEditeur, ANom, v) &&
        v.Type == rdString)
      return v.Chaine;
  } catch (const ERegistryException&) {
  }
  return ADefaut;
}

// A clear text that is wiped when it goes: the password alignment holds no
// clear text longer than the comparison.
class TTexteSecret {
 public:
  // Takes the text by value and moves it in, so a temporary passed here is not copied. Copying is
  // deleted below so that no second holder of the text can arise.
  explicit TTexteSecret(UString ATexte) : FTexte(std::move(ATexte)) {}
  ~TTexteSecret() {
    // The writes go through a volatile pointer because plain stores to memory about to be freed
    // may be dropped by the optimiser.
    volatile char16_t* p = FTexte.data();
    for (size_t i = 0; i < FTexte.size(); ++i) p[i] = 0;
  }
  TTexteSecret(const TTexteSecret&) = delete;
  TTexteSecret& operator=(const TTexteSecret&) = delete;
  const UString& Texte() const { return FTexte; }

 private:
  UString FTexte;
};

// Equal texts, in a time that depends on the longer length only.
bool EgauxTempsConstant(const UString& A, const UString& B) {
  const size_t n = std::max(A.size(), B.size());
  // The lengths are part of the difference: without them a text ending in a zero character would
  // equal the same text without it, since the shorter side reads as 0 past its end. Lengths 3 and
  // 2 give 3 ^ 2 = 1, hence unequal.
  uint32_t LDifference = static_cast<uint32_t>(A.size() ^ B.size());
  for (size_t i = 0; i < n; ++i) {
    const char16_t a = i < A.size() ? A[i] : char16_t{0};
    const char16_t b = i < B.size() ? B[i] : char16_t{0};
    // Differences pile up with no early exit, so the loop does not reveal where the first mismatch
    // lies.
    LDifference |= static_cast<uint32_t>(a ^ b);
  }
  return LDifference == 0;
}

// Without a journal the message is dropped silently.
void Journaliser(const UString& AMessage) {
  if (IPtr<IAdminJournalEvenement> j = GetAdminJournalEvenement())
    j->AjouterEvenement(u"Base", 2, AMessage);
}

// The exception's class, never its text: a failing password service may
// quote what it was given.
UString NatureException() {
  // Rethrows the exception being handled to sort it by type, so it may be called only from inside
  // a catch block; with no active exception, "throw;" ends the process.
  try {
    throw;
  } catch (const Exception& e) {
    return UString(e.NomClasse());
  } catch (const std::bad_alloc&) {
    return u"std::bad_alloc";
  } catch (...) {
    return u"exception";
  }
}

// A null class answers false. The version gate relies on this when no layout was remembered: every
// layout test then simply fails.
bool EstClasse(TNetFormatterClass AClasse, const TClasse& ACherchee) {
  return AClasse && AClasse->Classe().HeriteDe(ACherchee);
}

// M2 formatted with the year: its address is data, any "%" kept as written.
UString MessageBaseMonoposte(const char16_t* AAnnee) {
  UString LAdresse;
  // The address becomes part of the format string, so each "%" is doubled: "a%20b" is stored as
  // "a%%20b" and comes out as "a%20b". The only live "%s" left is the one in the opening resource
  // text, which takes AAnnee.
  for (char16_t c : AdressePageTelechargementAnciennesVersions()) {
    LAdresse += c;
    if (c == u'%') LAdresse += u'%';
  }
  const UString LFormat = Charger(RS_BaseMonoposteIllisible) + u"\r\n" +
                          Charger(RS_ConversionParVersionEvaluationDebut) + LAdresse +
                          Charger(RS_ConversionParVersionEvaluationFin);
  return Format(UStringView(LFormat), {UString(AAnnee)});
}

// A plain function, as the subscription takes a function pointer and a context; the context is the
// served base given by AbonnerIdentificateur.
void SurNotificationIdentificateur(void* AContexte, TPublisher*, std::span<const UString>, void*) {
  static_cast<TNetBaseClientServeurSco*>(AContexte)->SurModificationIdentificateur();
}

}  // namespace

// The version gate asks for this page only in its PCV_KIV and PCV_MALVERO cases, so the empty
// default does not reach its messages.
UString AdressePageAnciennesVersions(TypeProduitCorvalis AProduit) {
  switch (AProduit) {
    case PCV_KIV:
      return LireAdresse(CValeurPageAnciennesVersionsKIV, KPageAnciennesVersionsKIV);
    case PCV_MALVERO:
      return LireAdresse(CValeurPageAnciennesVersionsMALVERO, KPageAnciennesVersionsMALVERO);
    default:
      return {};
  }
}

UString AdressePageTelechargementAnciennesVersions() {
  return LireAdresse(CValeurPageTelechargementMALVERO, KPageTelechargementMALVERO);
}

// --- The remembering registry.

TListeNetFormatterClassMemorisee::TListeNetFormatterClassMemorisee(
    IPtr<IListeNetFormatterClass> AListe)
    : TObjetInterfacable(true), FListe(std::move(AListe)) {
  // Tested once here so that the forwarding methods can use FListe directly. The member is tested,
  // not the parameter, which has been moved from.
  if (!FListe) throw EInvalidOperation(u"Liste de formats absente");
}

int32_t TListeNetFormatterClassMemorisee::LireVersionFichier(const UString& ANomFichier,
                                                             TNetFormatterClass& AClasse,
                                                             TypeProduitCorvalis& AProduit,
                                                             TypeVersion& AVersion) {
  // Cleared before the call: if the inner registry throws, DerniereClasse gives none instead of
  // the layout of an earlier file.
  FDerniereClasse = nullptr;
  AClasse = nullptr;
  const int32_t r = FListe->LireVersionFichier(ANomFichier, AClasse, AProduit, AVersion);
  FDerniereClasse = AClasse;
  return r;
}

int32_t TListeNetFormatterClassMemorisee::LireVersionFlux(IFormatter* AFormatter,
                                                          const UString& AExtension,
                                                          TypeProduitCorvalis& AProduit,
                                                          TypeVersion& AVersion,
                                                          TNetFormatterClass& AClasse) {
  // Same order as for a file: forget first, forward, then remember, so the gate does not judge a
  // stream by a stale layout.
  FDerniereClasse = nullptr;
  AClasse = nullptr;
  const int32_t r = FListe->LireVersionFlux(AFormatter, AExtension, AProduit, AVersion, AClasse);
  FDerniereClasse = AClasse;
  return r;
}

// --- The computed fields' record.

TInfosRollbackChampsCalcules::TInfosRollbackChampsCalcules(TBaseXiSco* ABase)
    : TInfosTransactionSupplementaire(u"TInfosRollbackChampsCalcules"), FBase(ABase) {}

// Only the rollback is overridden, since a commit leaves the cached weeks valid. A simulation is
// treated like any other rollback, and a base without its domain queries has nothing to
// invalidate.
void TInfosRollbackChampsCalcules::Rollback(bool /*AEtaitSimulation*/) {
  if (FBase && FBase->RequetesDomaines())
    FBase->RequetesDomaines()->InvaliderDomaineSemainesChomees();
}

// --- The served base.

TNetBaseClientServeurSco::TNetBaseClientServeurSco(
    uint32_t ANumeroBase, TBaseXi* ABaseXi, uint32_t AEtatsInitiaux,
    IPtr<IPersonnalisationNetBase> APersonnalisation,
    TGestionnaireInvocateursMultiples* AGestionnaireNotif, int32_t AProprietaire)
    : TNetBaseSco(ANumeroBase, ABaseXi, AEtatsInitiaux, std::move(APersonnalisation),
                  AGestionnaireNotif),
      FProprietaire(AProprietaire) {}

void TNetBaseClientServeurSco::AfterConstruction() {
  TNetBaseSco::AfterConstruction();
  AbonnerIdentificateur(true);
}

void TNetBaseClientServeurSco::BeforeDestruction() {
  // Unsubscribed before the inherited step: the publisher was given this object as a raw context
  // and could otherwise call into a base being taken down.
  AbonnerIdentificateur(false);
  TNetBaseSco::BeforeDestruction();
}

void TNetBaseClientServeurSco::AbonnerIdentificateur(bool AAbonner) {
  TParametresPropriete* LProprietes = nullptr;
  if (AAbonner) {
    // A set FProprietes means already subscribed, so a second call does not add a second
    // subscription.
    if (FProprietes || !GetBaseXiSco()) return;
    LProprietes = GetBaseXiSco()->ParametresPropriete();
  } else {
    // Unsubscribing uses the parameter set remembered at subscription rather than asking the base
    // again, so the same object is addressed. It is null when no subscription took place, and the
    // next test then returns. The cast holds because only a TParametresPropriete is ever stored
    // there.
    LProprietes = static_cast<TParametresPropriete*>(FProprietes);
  }
  if (!LProprietes || !LProprietes->Publisher()) return;
  LProprietes->Publisher()->GestionAbonnementParametreBase(
      AAbonner, LProprietes, cNotifApresModification, u"PARIDENTIFICATEUR",
      &SurNotificationIdentificateur, this);
  FProprietes = AAbonner ? LProprietes : nullptr;
}

void TNetBaseClientServeurSco::SurModificationIdentificateur() {
  if (AEtat(EtatsNetBase::CopieDeTravail) || !GetBaseXiSco()) return;
  if (TXiFichierExterne* t = GetBaseXiSco()->XiFichierExterne())
    t->DefinirRepertoireBase(TPath::ExtractFilePath(GetChemin()));
}

// --- Version gate.

int32_t TNetBaseClientServeurSco::VerifierVersion(IListeNetFormatterClass* AListe,
                                                  int32_t ACodeLecture, IPtr<IErreur>& AErreur,
                                                  TypeProduitCorvalis AProduit,
                                                  const TypeVersion& AVersion) {
  // The remembered layout reflects the last version read through this registry, so the gate must
  // run before another file is read with it. A null registry, or one of another kind, gives a null
  // class.
  const auto* LMemorisee = dynamic_cast<TListeNetFormatterClassMemorisee*>(AListe);
  return VerifierVersionFichier(ACodeLecture, AErreur, AProduit, AVersion,
                                LMemorisee ? LMemorisee->DerniereClasse() : nullptr);
}

int32_t TNetBaseClientServeurSco::VerifierVersionFichier(int32_t AResultatIdentification,
                                                         IPtr<IErreur>& AErreur,
                                                         TypeProduitCorvalis AProduit,
                                                         const TypeVersion& AVersionFichier,
                                                         TNetFormatterClass AClasseFormateur) {
  // Any reading code other than 1 leaves the decision to the caller, with AErreur untouched.
  if (AResultatIdentification != 1) return 0;
  const IPtr<IInformationApplication> LInfo = GetInformationApplication();
  const int32_t LMajeure = AVersionFichier.EstVide() ? 0 : AVersionFichier.VersionMajeure();
  TypeVersion LProgramme;
  GetVersionProgramme(LProgramme);
  const int32_t Vp = LProgramme.EstVide() ? 0 : LProgramme.VersionMajeure();
  // Without application information the file's own major stands in for Vc, and the wording texts
  // below stay empty.
  const int32_t Vc = LInfo ? LInfo->GetVersionVoisine(AProduit, LMajeure, 2) : LMajeure;
  UString T1, T2, T3;
  if (Vc < Vp && LInfo) {
    const uint8_t LType = LInfo->GetTypeApplication();
    T1 = LInfo->GetLibelleVersionAutre(AVersionFichier, 1, LType, AProduit, 0);
    T2 = LInfo->GetNomApplication();
    T3 =
        LInfo->GetLibelleVersionAutre(TypeVersion{static_cast<uint8_t>(Vc)}, 1, LType, AProduit, 0);
  }
  // The message is built only on refusal. Its four arguments follow the order of the "%s" in the
  // resource: the file's version, this application, the version to convert with, the page to get
  // it from.
  auto M1 = [&] {
    return Nouveau<TErreur>(
        Format(RS_BaseVersionNonLisible, {T1, T2, T3, AdressePageAnciennesVersions(AProduit)}));
  };
  const TypeVersion V20{20};
  // Clamped before narrowing to a byte: 300 gives 255, where a bare cast would wrap to 44, and a
  // negative major gives 0 instead of a high one.
  const auto UneVersion = [](int32_t AMajeure) {
    return TypeVersion{static_cast<uint8_t>(std::clamp<int32_t>(AMajeure, 0, 255))};
  };
  int32_t r = 0;
  switch (AProduit) {
    case PCV_KIV:
      // The upper bound is the next major, so later revisions of the program's own major still
      // open. With Vp = 25, files from 20 up to any 25.x give 1; a 26 gives 0, left to the caller
      // without a message, and a 19 is refused with M1.
      if (AVersionFichier < V20) {
        AErreur = M1();
        return -1;
      }
      r = AVersionFichier < UneVersion(Vp + 1) ? 1 : 0;
      break;
    case PCV_MALVERO:
      // For this product the layout decides which version rule applies: these two layouts use the
      // fixed floor of 20, the single-file one compares Vc with the program's major, and the last
      // two are refused whatever their version.
      if (EstClasse(AClasseFormateur, TQrvFormatterFichierQrv::ClasseStatique()) ||
          EstClasse(AClasseFormateur, TQrvFormatterFichierQrvAncien::ClasseStatique())) {
        if (AVersionFichier < V20) {
          AErreur = M1();
          return -1;
        }
        r = 1;
      } else if (EstClasse(AClasseFormateur, TQrvFormatterQRVMonoFichier::ClasseStatique())) {
        if (Vc < Vp) {
          AErreur = M1();
          return -1;
        }
        r = 1;
      } else if (EstClasse(AClasseFormateur,
                           TQrvFormatterMalVeroAncienMonoFichier::ClasseStatique())) {
        AErreur = Nouveau<TErreur>(MessageBaseMonoposte(u"2007"));
        return -1;
      } else if (EstClasse(AClasseFormateur, TQrvFormatterFichierQrvAgrege::ClasseStatique())) {
        AErreur = Nouveau<TErreur>(MessageBaseMonoposte(u"2008"));
        return -1;
      }
      // An unrecognised or missing layout arrives here with r still 0.
      break;
    case PCV_NEBRIX:
      // No version test for this product, but the layout and converter checks below still apply.
      r = 1;
      break;
    default:
      return 0;
  }
  // Only files accepted so far go on to the two final refusals; a 0 must leave here without an
  // error being set.
  if (r != 1) return r;
  // A layout that reads the version only would open an empty base over the
  // old file, which the next save would replace.
  if (EstClasse(AClasseFormateur, TNetFormatterVersionSeule::ClasseStatique())) {
    AErreur = Nouveau<TErreur>(Charger(RS_FichierInvalide));
    return -1;
  }
  // A converter blocks the file only when all three hold: it cannot be created, it is
  // indispensable, and its condition matches this product and version. A missing optional
  // converter does not stop the opening. The first match gives the message its name.
  for (const TypeConvertisseurNetBaseSco& c : CConvertisseursNetBaseSco)
    if (!c.Creer && c.Indispensable && c.Condition(AProduit, AVersionFichier)) {
      AErreur = Nouveau<TErreur>(
          Format(RS_ConvertisseurBaseIndisponible, {AVersionFichier.EnChaine(), UString(c.Nom)}));
      return -1;
    }
  return 1;
}

// --- Moment hook.

void TNetBaseClientServeurSco::SurEvenement(TypeEvenementNetBase AMoment, IPtr<IErreur>& AErreur) {
  // Cleared on entry, so a non-null error afterwards comes from this call.
  AErreur = nullptr;
  // Bases with another owner, stream reads, writes flagged EcritureSansFinSession and bases
  // without a users base or school base skip both moments. The methods below rely on this for a
  // non-null GetBaseXiSco().
  if (FProprietaire != 0 || AEtat(EtatsNetBase::LectureFlux) ||
      AEtat(EtatsNetBase::EcritureSansFinSession) || !GetGestionBaseUtilisateurs() ||
      !GetBaseXiSco())
    return;
  switch (AMoment) {
    case evt_FinLectureBase:
      SynchroniserCopies(AErreur);
      return;
    case evt_AvantEcritureBase:
      // A minimal base is written without touching the passwords.
      if (!AEtat(EtatsNetBase::BaseMinimale)) AlignerMotDePasseProfesseurInitial();
      return;
    default:
      return;
  }
}

void TNetBaseClientServeurSco::SynchroniserCopies(IPtr<IErreur>& AErreur) {
  // Any exception becomes a fixed message in AErreur and does not escape; its own text is dropped.
  // A service that is not registered counts as nothing to do.
  try {
    if (IPtr<IServiceCopieGroupeUtilisateur> s =
            ServiceRecense<IServiceCopieGroupeUtilisateur>(GetBaseXiSco()->ListeProxies()))
      s->Synchroniser(true);
  } catch (...) {
    AErreur = Nouveau<TErreur>(Charger(RS_ProblemeSynchroCopies));
  }
}

// Compares the clear texts of both passwords, then, if they differ, hands the supervisor's stored
// password to the teacher service. The service is called only on a difference, so repeated writes
// with equal passwords change nothing.
void TNetBaseClientServeurSco::AlignerMotDePasseProfesseurInitial() {
  try {
    TBaseXiSco* b = GetBaseXiSco();
    TXiUtilisateur* LUtilisateurs = GetTableUtilisateurs();
    TXiProfesseur* LProfesseurs = b->XiProfesseur();
    TRequetesAuthentifiant* LRequetes = b->RequetesAuthentifiantProfesseur();
    if (!LUtilisateurs || !LProfesseurs || !LRequetes) return;
    const uint32_t LProfesseur = LProfesseurs->NumeroProfesseurVide();
    TypeUtilisateur LSuperviseur;
    // The number 0 means no such teacher or supervisor. It is tested before Lire so that no read
    // is tried with it.
    if (LProfesseur == 0 || LUtilisateurs->NumeroSuperviseur() == 0 ||
        !LUtilisateurs->Lire(LUtilisateurs->NumeroSuperviseur(), LSuperviseur))
      return;
    bool LEgaux = false;
    {
      // The inner block ends the life of both holders, wiping their texts before the service is
      // called. Only the boolean leaves it.
      const TTexteSecret P1(LRequetes->GetMotDePasseTulvanex(LProfesseur).GetEnClair());
      const TTexteSecret P2(LSuperviseur.MotDePasse.GetEnClair());
      LEgaux = EgauxTempsConstant(P1.Texte(), P2.Texte());
    }
    if (LEgaux) return;
    if (IPtr<IServiceProfesseur> s = ServiceRecense<IServiceProfesseur>(b->ListeProxies()))
      s->ModifierMotDePasseTulvanex(LProfesseur, LSuperviseur.MotDePasse, false);
  } catch (...) {
    // Never fails the write; the journal names the kind of failure only.
    Journaliser(Charger(RS_AlignementMotDePasseImpossible) + u" (" + NatureException() + u")");
  }
}

// --- History.

bool TNetBaseClientServeurSco::ApresOuvertureBase(const TypeVersion& AVersionFichier) {
  try {
    TBaseXiSco* b = GetBaseXiSco();
    IPtr<IServiceInformationBase> s = b ? ServiceRecense<IServiceInformationBase>(b->ListeProxies())
                                        : IPtr<IServiceInformationBase>();
    if (!s) return true;
    uint32_t LNumero = 0;
    // The older-file test comes first, so a base is recorded as converted or as created, not both.
    // A base that is neither older nor new adds no history.
    if (AVersionFichier < TypeVersion(GetVersion(), 3)) {
      TypeInformationBase i;
      // Defaults go in first so that the assignments below override them; in the other order they
      // could erase the operation and its result.
      if (b->XiInformationBase()) b->XiInformationBase()->ValeursParDefaut(i);
      i.Operation = IBO_Conversion;
      i.ResultatOperation = IBR_Ok;
      i.ComplementInfo.clear();
      // Stores which version the file had, the detail that tells one conversion from another in
      // the history.
      VersionDeTypeVersion(AVersionFichier, i.BaseInfo);
      s->CreerSurModele(i, LNumero);
    } else if (AEtat(EtatsNetBase::Creation)) {
      s->Creer(IBO_Creation, LNumero);
    }
  } catch (...) {
    // A missing history record must not stop the base from opening, so the failure goes to the
    // journal with its class only.
    Journaliser(u"Historique de la base non renseigné (" + NatureException() + u")");
  }
  return true;
}

void TNetBaseClientServeurSco::SurEvenementNetBase(TNetBase* ABase,
                                                   TypeEvenementNetBase AEvenement) {
  // The inherited handling runs for every base and event, before the filter that keeps only the
  // end of this base's own read.
  TNetBaseSco::SurEvenementNetBase(ABase, AEvenement);
  if (ABase != this || AEvenement != evt_FinLectureBase) return;
  // A read of the base file or a creation; not a stream, not a base built
  // in memory only.
  if (AEtat(EtatsNetBase::LectureFlux) || AEtat(EtatsNetBase::CopieDeTravail) ||
      GetChemin().empty())
    return;
  // A new base has no file version to compare, so it passes the program's own and reaches the
  // creation branch; a read passes the version found in the file.
  ApresOuvertureBase(AEtat(EtatsNetBase::Creation) ? GetVersion() : GetVersionFichier());
}

// --- Transactions.

IPtr<ITransactionBase> TNetBaseClientServeurSco::CreerTransaction(bool ASimulation) {
  IPtr<ITransactionBase> t = TNetBaseSco::CreerTransaction(ASimulation);
  // The records are attached as soon as the level exists, so changes made through the returned
  // transaction are covered. A null transaction is returned as it is, with no record made.
  if (t) t->AjouterInfosSupplementaires(CreerInfosRollback(ASimulation));
  return t;
}

std::vector<std::unique_ptr<TInfosTransactionSupplementaire>>
TNetBaseClientServeurSco::CreerInfosRollback(bool /*ASimulation*/) {
  std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> r;
  // Must stay ahead of the record's construction, which uses the school base without testing it.
  if (!GetBaseXiSco()) return r;
  // The trace channel is tested as it would be outside a simulation.
  const bool LTrace = OptionsNebrix().wexo.tmp && TraceCalculActive(tcPoserCoursCourant, false);
  // Room is reserved before the raw "new" below: emplace_back then has no need to grow, and so
  // cannot throw and leak the record.
  r.reserve(LTrace ? 2 : 1);
  // The lock counters' records belong to the base's own level records
  // (TBaseXiSco::CreerInfosNiveauTransaction), made at the same moment and
  // applied first: not repeated here.
  r.emplace_back(new TInfosRollbackNiveauServi(this));
  if (LTrace) r.push_back(std::make_unique<TInfosRollbackTrace>());
  return r;
}

TNetBaseClientServeurSco::~TNetBaseClientServeurSco() = default;

// --- The level's records.

// A level's records, kept between levels; each is made at the first level
// whose base has its cache, and made ready again at the next ones.
struct TJeuRollbackServi {
  // These six slots own the records and keep them from level to level. A slot stays empty until
  // its cache is first seen, and a filled slot may sit idle at a level whose base lacks that
  // cache.
  std::unique_ptr<TInfosRollbackChampsCalcules> ChampsCalcules;
  std::unique_ptr<TInfosRollbackCachePartiesLiees> PartiesLiees;
  std::unique_ptr<TInfosRollbackCacheOccupation> Occupation;
  std::unique_ptr<TInfosRollbackCacheRessourceOccupation> RessourceOccupation;
  std::unique_ptr<TInfosRollbackGestionViolations> GestionViolations;
  std::unique_ptr<TInfosRollbackCachePoidsCours> PoidsCours;
  // The records of the running level, in order.
  std::array<TInfosTransactionSupplementaire*, 6> Actifs{};
  // Only the first NbActifs pointers of Actifs count; those after it may be left from an earlier
  // level. Each slot is armed at most once per level, so the count stays within the array's 6.
  size_t NbActifs = 0;

  // The record T for ACible, made or made ready again, appended to Actifs.
  template <class T, class C>
  void Armer(std::unique_ptr<T>& ARecord, C* ACible) {
    // Reprendre rebinds the existing record instead of allocating another. The pointer appended is
    // not owned: the slot keeps the record alive.
    if (ARecord)
      ARecord->Reprendre(ACible);
    else
      ARecord = std::make_unique<T>(ACible);
    Actifs[NbActifs++] = ARecord.get();
  }

  // The call order here is the order in which Commit and Rollback apply the records. Missing
  // caches are skipped without leaving gaps: a base with only the pupils' cache arms three
  // records, the computed fields, the linked parts and the violations. ABase must not be null.
  void Armer(TBaseXiSco* ABase) {
    NbActifs = 0;
    Armer(ChampsCalcules, ABase);
    if (TRequetesEleve* e = ABase->RequetesEleve()) Armer(PartiesLiees, &e->CachePartiesLiees());
    if (TRequetesCacheOccupation* o = ABase->RequetesCacheOccupation()) Armer(Occupation, o);
    if (TRequetesCacheRessourceOccupation* o = ABase->RequetesCacheRessourceOccupation())
      Armer(RessourceOccupation, o);
    Armer(GestionViolations, ABase);
    // Weights read inside a level that rolls back would outlive their rows.
    if (TCachePoidsCours* p = TCachePoidsCours::DeLaBase(*ABase)) Armer(PoidsCours, p);
  }
};

namespace {

// The free memory of TInfosRollbackNiveauServi objects, shared by the
// threads that hold served bases; never destroyed, so that the blocks stay
// reachable until the process ends.
struct TNiveauxServisLibres {
  std::mutex Verrou;
  // Raw blocks whose objects are already destroyed, each of the size of one
  // TInfosRollbackNiveauServi.
  std::vector<void*> Blocs;
};

TNiveauxServisLibres& NiveauxServisLibres() {
  // Initialised once even if several threads arrive together, as the language guarantees for local
  // statics. Being a pointer that is not deleted, it stays usable for records freed during process
  // exit.
  static TNiveauxServisLibres* const LLibres = new TNiveauxServisLibres();
  return *LLibres;
}

}  // namespace

// Takes the last freed block when there is one, else asks the global allocator. The size test
// guards the list's rule that all its blocks are interchangeable. The lock is released before the
// global allocation.
void* TInfosRollbackNiveauServi::operator new(std::size_t ATaille) {
  if (ATaille == sizeof(TInfosRollbackNiveauServi)) {
    TNiveauxServisLibres& l = NiveauxServisLibres();
    const std::lock_guard<std::mutex> LVerrou(l.Verrou);
    if (!l.Blocs.empty()) {
      void* p = l.Blocs.back();
      l.Blocs.pop_back();
      return p;
    }
  }
  return ::operator new(ATaille);
}

// Reached even when the record is deleted through its base class, because the destructor is
// virtual. The block is kept for the next level, so the list grows to the highest number of
// records alive at once: three nested levels leave three blocks.
void TInfosRollbackNiveauServi::operator delete(void* AMemoire) noexcept {
  if (!AMemoire) return;
  try {
    TNiveauxServisLibres& l = NiveauxServisLibres();
    const std::lock_guard<std::mutex> LVerrou(l.Verrou);
    // Growing the list can throw, which a noexcept function must not let out; the handler then
    // gives the block back to the global allocator.
    l.Blocs.push_back(AMemoire);
  } catch (...) {
    ::operator delete(AMemoire);
  }
}

TInfosRollbackNiveauServi::TInfosRollbackNiveauServi(TNetBaseClientServeurSco* ABase)
    : TInfosTransactionSupplementaire(KNom), FBase(ABase) {
  // The reserve belongs to the base, and nested levels each hold their own set. Two nested levels
  // create two sets; once both have closed, the next two levels find them here.
  std::vector<std::unique_ptr<TJeuRollbackServi>>& libres = ABase->FJeuxRollbackLibres;
  if (libres.empty()) {
    FJeu = std::make_unique<TJeuRollbackServi>();
  } else {
    FJeu = std::move(libres.back());
    libres.pop_back();
  }
  // If arming throws, the destructor does not run and the member frees the set, so a half-armed
  // set does not reach the reserve.
  FJeu->Armer(ABase->GetBaseXiSco());
}

TInfosRollbackNiveauServi::~TInfosRollbackNiveauServi() {
  if (!FJeu) return;
  if (!FFerme) return;  // each record leaves its cache's stack as it goes
  // Emptied before it is stored, so a set in the reserve presents no active record.
  FJeu->NbActifs = 0;
  try {
    // The base must outlive the record, as the set goes back into its vector. If the vector cannot
    // grow, FJeu has not been moved from and still frees the set.
    FBase->FJeuxRollbackLibres.push_back(std::move(FJeu));
  } catch (...) {
    // Not kept: freed with this record.
  }
}

void TInfosRollbackNiveauServi::Commit() {
  for (size_t i = 0; i < FJeu->NbActifs; ++i) FJeu->Actifs[i]->Commit();
  // Set only once all the records have succeeded. If one throws, the flag stays false and the
  // destructor frees the set instead of reusing records in an unknown state.
  FFerme = true;
}

void TInfosRollbackNiveauServi::Rollback(bool AEtaitSimulation) {
  // Same forward order as a commit, not reversed, and each record receives the simulation flag. A
  // throw leaves the level unclosed here too.
  for (size_t i = 0; i < FJeu->NbActifs; ++i) FJeu->Actifs[i]->Rollback(AEtaitSimulation);
  FFerme = true;
}

// Copies the pointers, not the records: they stay owned by the set and may be used only while this
// level's record lives.
std::vector<TInfosTransactionSupplementaire*> TInfosRollbackNiveauServi::Enregistrements() const {
  return {FJeu->Actifs.begin(), FJeu->Actifs.begin() + std::ptrdiff_t(FJeu->NbActifs)};
}

TInfosTransactionSupplementaire* TInfosRollbackNiveauServi::Enregistrement(
    const UString& ANom) const {
  // Searches the active records only, so a record kept from an earlier level but not armed for
  // this one is not found.
  for (size_t i = 0; i < FJeu->NbActifs; ++i)
    if (FJeu->Actifs[i]->Nom() == ANom) return FJeu->Actifs[i];
  return nullptr;
}

TInfosRollbackNiveauServi* TInfosRollbackNiveauServi::De(ITransactionBase& ATransaction) {
  // A null result or a record of another type both give null, so callers must test the answer.
  return dynamic_cast<TInfosRollbackNiveauServi*>(ATransaction.GetInfosSupplementaire(KNom));
}

// The new base takes over this one's owner value, so its moment hook is run or skipped by the same
// rule. The reserve of record sets is not shared: the new base starts with an empty one.
IPtr<TNetBase> TNetBaseClientServeurSco::NouvelleInstance(
    uint32_t ANumeroBase, TBaseXi* ABaseXi, uint32_t AEtatsInitiaux,
    IPtr<IPersonnalisationNetBase> APersonnalisation,
    TGestionnaireInvocateursMultiples* AGestionnaireNotif) {
  return Nouveau<TNetBaseClientServeurSco>(ANumeroBase, ABaseXi, AEtatsInitiaux,
                                           std::move(APersonnalisation), AGestionnaireNotif,
                                           FProprietaire);
}

}  // namespace tessaron
