// The handlers of the base streams (FluxNetBase.h).
#include "school/files/FluxNetBase.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "database/InterfacesNetBase.h"
#include "database/NetBase.h"
#include "database/OptionsLibrairies.h"
#include "database/Ressources.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/HorlogeMurale.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/DossiersConnus.h"
#include "foundation/systeme/Trace.h"
#include "foundation/systeme/XMLUtils.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/files/FichiersExternesServeur.h"
#include "school/files/FluxCompletBase.h"
#include "school/files/FluxNetBaseServices.h"
#include "school/files/ListeNetBases.h"
#include "school/model/settings/ParametresSauvegarde.h"
#include "service/base/ListeNetBases.h"

namespace tessaron {

// File-scope helpers, in a namespace of their own (unity batches).
namespace flux_net_base {

TS_RESOURCESTRING(RS_TransfertBaseEnCours, u"Transfert de la base en cours...");
TS_RESOURCESTRING(RS_AucuneBaseEnService, u"Aucune base n'est en service");
TS_RESOURCESTRING(RS_TraceTransfertPartielDemande, u"TransfertPartiel demandé");
TS_RESOURCESTRING(RS_TraceErreurFluxMinimal, u"Erreur de fabrication du flux minimal");
TS_RESOURCESTRING(RS_TraceFluxMinimal,
                  u"Fabrication flux minimal Taille complète = %d Ko; Taille minimale = %d Ko");
TS_RESOURCESTRING(RS_TraceCacheNonEfficace, u"CACHE NON EFFICACE");
TS_RESOURCESTRING(RS_TraceFluxComplet, u"Production flux complet");
TS_RESOURCESTRING(RS_ErrFluxMinimal, u"ERR: Erreur de fabrication du flux minimal : ");
TS_RESOURCESTRING(RS_ErrFichiersExternes,
                  u"ERR: Problème à la réception des fichiers externes du client ");
TS_RESOURCESTRING(RS_ErrBaseRecue, u"ERR: Base reçue du client en erreur => déconnexion ");
TS_RESOURCESTRING(RS_ErrRelectureBase,
                  u"ERR: Relecture de la base depuis son fichier impossible : ");
TS_RESOURCESTRING(
    RS_BaseRecueRefusee,
    u"Base reçue refusée : la connexion %d ne détient ni le mode exclusif ni le droit "
    u"d'administrateur");
TS_RESOURCESTRING(RS_DureeJours, u"%d j.");
TS_RESOURCESTRING(RS_DureeHeures, u"%d h.");
TS_RESOURCESTRING(RS_DureeMinutes, u"%d m.");
TS_RESOURCESTRING(RS_DureeSecondes, u"%d s.");
TS_RESOURCESTRING(RS_DureeSecondesDecimales, u"%.3f s.");

// Sent with the disconnection when an upload fails while it is being read. A connection refused
// for lack of rights raises before that point and never gets this signal.
constexpr int32_t KSignalBaseRefusee = 2;
constexpr int64_t KMsParHeure = 3600000;
constexpr int64_t KMsParMinute = 60000;
// Relative to the data folder, without a leading slash: RepertoireTraces makes sure the folder
// before it ends with one.
const char16_t* const KDossierTraces = u"Journaux/FabricationFluxMinimal";

// Turns the negative results of the formatter's read calls into an exception, so that a truncated
// stream stops the whole read; zero and positive results pass.
void LireOuEchec(int32_t ALu) {
  if (ALu < 0) throw EReadError(Charger(RS_ErreurLectureFlux));
}

// A count read from a client: at least 0 and, each element taking at least
// ATailleMin bytes, within what remains of the stream.
int32_t LireCompte(IFormatter* AFormatter, int64_t ATailleMin) {
  int32_t n = 0;
  LireOuEchec(AFormatter->LireInteger(n));
  // Measured after the count itself has been read, so it covers only the bytes that can hold the
  // elements.
  const int64_t LRestant = AFormatter->GetFlux()->Restant();
  // The product is made in 64 bits, so a huge count cannot wrap round to a small one. With 10
  // bytes left and ATailleMin at 4, a count of 2 passes (8 bytes) and 3 raises (12 bytes). Callers
  // size their buffers from the result, so the check has to come before any allocation.
  if (n < 0 || static_cast<int64_t>(n) * ATailleMin > LRestant)
    throw EReadError(Charger(RS_ErreurLectureFlux));
  return n;
}

// Counterpart of LireChaines: the count comes first, then the strings in order. Both sides must
// keep the same layout.
void EcrireChaines(IFormatter* AFormatter, const std::vector<UString>& AChaines) {
  AFormatter->EcrireInteger(static_cast<int32_t>(AChaines.size()));
  for (const UString& s : AChaines) AFormatter->EcrireString(s);
}

// An empty list is a valid answer, from a count of 0. A string that cannot be read raises, and the
// partial list is lost with the local vector.
std::vector<UString> LireChaines(IFormatter* AFormatter) {
  // A string takes at least its 4-byte count.
  const int32_t n = LireCompte(AFormatter, 4);
  std::vector<UString> r(static_cast<size_t>(n));
  for (UString& s : r) LireOuEchec(AFormatter->LireString(s));
  return r;
}

// Without a journal extension the message is dropped silently, so callers may journal from a catch
// block without testing for one.
void Journaliser(const UString& AMessage) {
  if (IPtr<IAdminJournalEvenement> j = GetAdminJournalEvenement())
    j->AjouterEvenement(u"TRACE", 2, AMessage);
}

// To be called from inside a catch block: outside one, std::current_exception() is null and there
// is no message to take.
UString MessageCourant() {
  return MessageDe(std::current_exception(), u"?");
}

// Creates the folders of AChemin that are missing, each with mode 0700.
void CreerDossiersPrives(const std::string& AChemin) {
  // The index starts at 1 so that a leading '/' is not taken for an empty folder, and runs up to
  // the size itself so that the last folder is made without a trailing '/'. "/a/b" gives "/a" at
  // 2, then "/a/b" at 4.
  for (size_t i = 1; i <= AChemin.size(); ++i) {
    if (i < AChemin.size() && AChemin[i] != '/') continue;
    const std::string LDossier = AChemin.substr(0, i);
    // A folder that already exists is the normal case and keeps its own mode. Another error ends
    // the walk without raising, as the deeper folders would lack their parent.
    if (SystemeFichiers().CreerDossier(LDossier, 0700) != 0 && errno != EEXIST) return;
  }
}

// "dd_mm_yyyy_hh_mm_ss_zzz" of the local time.
UString HorodatageTrace() {
  const timespec t = InstantMural();
  tm l{};
  localtime_r(&t.tv_sec, &l);
  char s[40];
  // The month of tm counts from 0 and its year from 1900, hence the two additions. The
  // milliseconds are the nanoseconds cut down, so 5 999 999 ns prints as 005.
  std::snprintf(s, sizeof(s), "%02d_%02d_%04d_%02d_%02d_%02d_%03d", l.tm_mday, l.tm_mon + 1,
                l.tm_year + 1900, l.tm_hour, l.tm_min, l.tm_sec,
                static_cast<int>(t.tv_nsec / 1000000));
  return DepuisUtf8(s);
}

// The tracer of one production, when the library option asks for it.
class TTraceProduction {
 public:
  // When the option is off or the folder is empty, FTraceur stays null, and the other methods then
  // do nothing or answer null. The caller can thus trace without testing the option. The folders
  // are made before the tracer, whose file goes inside them.
  explicit TTraceProduction(const UString& ADossier) {
    if (!OptionsLibrairies().GestionTransfertFlux.TraceCalculFluxMinimal || ADossier.empty())
      return;
    CreerDossiersPrives(TPath::VersNatif(ADossier));
    FTraceur = std::make_unique<TCustomTraceur>(ADossier + u"/" + HorodatageTrace() + u".txt");
  }
  bool Actif() const { return FTraceur != nullptr; }
  // Null when tracing is off, so that no lines are collected for nothing.
  TTraceFluxMinimal* Lignes() { return FTraceur ? &FLignes : nullptr; }
  // A trace that cannot be written never fails the download.
  void Tracer(const UString& ALigne) {
    if (!FTraceur) return;
    try {
      FTraceur->TracerChaine(ALigne);
    } catch (const std::exception&) {
    }
  }
  // The lines the skeleton manager traced.
  void Reporter() {
    // The lines are cleared once written because Produire may call this twice: after the
    // production, then again in its catch block if something fails later in the guarded part.
    for (const UString& l : FLignes) Tracer(l);
    FLignes.clear();
  }
  void Separateur() { Tracer(UString(65, u'*')); }

 private:
  // Null means that this production is not traced.
  std::unique_ptr<TCustomTraceur> FTraceur;
  TTraceFluxMinimal FLignes;
};

// The base of rank 0; raises without one.
TNetBase* BaseEnService() {
  TNetBase* LBase = NetBaseDeRang(0);
  if (!LBase) throw Exception(Charger(RS_AucuneBaseEnService));
  return LBase;
}

// Finds the first parameter set of the base whose dynamic type is T. A null base, or a base
// without such a set, gives null, which the callers must test.
template <class T>
T* JeuDeParametres(TBaseXi* ABase) {
  if (!ABase) return nullptr;
  for (int32_t i = 0; i < ABase->NbParametresBase(); ++i)
    if (auto* p = dynamic_cast<T*>(ABase->GetParametresBaseFromIndex(i))) return p;
  return nullptr;
}

// The base emptied and read again from its own file, in state 11; a
// failure is journalled (the caller's failure is the one reported).
void RelireDepuisFichier(TNetBase* ABase) {
  // The states are set and removed by hand around a try that catches everything, so both removals
  // run whether the read succeeds or not.
  ABase->AjouterEtat(EtatsNetBase::LectureFlux);
  ABase->AjouterEtat(EtatsNetBase::FluxBaseComplete);
  try {
    // The upload that failed may have left part of its content in the base, so it is emptied
    // before the file is read.
    ABase->Vider();
    IPtr<IErreur> e;
    auto f = Nouveau<TFournisseurFluxLectureFichiersVerrouilles>();
    ABase->Lire(f.get(), nullptr, e);
    // The read can fail in two ways, through a report left in e or through an exception. Both end
    // in the journal and neither leaves this function, so the caller can still rethrow its own
    // failure.
    if (e) Journaliser(Charger(RS_ErrRelectureBase) + TexteResultatAvecDetail(e));
  } catch (...) {
    Journaliser(Charger(RS_ErrRelectureBase) + MessageCourant());
  }
  ABase->RetirerEtat(EtatsNetBase::FluxBaseComplete);
  ABase->RetirerEtat(EtatsNetBase::LectureFlux);
}

// Adds and removes states around a step, in reverse order on the way out.
class TEtatsTemporaires {
 public:
  TEtatsTemporaires(TNetBase* ABase, std::initializer_list<int32_t> AEtats) : FBase(ABase) {
    // A state that is already set is neither added nor noted, so the destructor leaves in place
    // what a caller had set. If FluxBaseComplete was there before, only the other states of the
    // list are withdrawn at the end.
    for (int32_t e : AEtats)
      if (!FBase->AEtat(e)) {
        FBase->AjouterEtat(e);
        FAjoutes.push_back(e);
      }
  }
  ~TEtatsTemporaires() {
    for (auto it = FAjoutes.rbegin(); it != FAjoutes.rend(); ++it) FBase->RetirerEtat(*it);
  }
  TEtatsTemporaires(const TEtatsTemporaires&) = delete;
  TEtatsTemporaires& operator=(const TEtatsTemporaires&) = delete;

 private:
  // Not owned: the base must outlive this object, whose destructor calls it.
  TNetBase* FBase;
  std::vector<int32_t> FAjoutes;
};

// The report of a read holds an error other than the corrections of the
// patchers (which a read of the base file reports as well): a message
// outside the "PATCHS CORRECTIFS" branch with nothing below it.
bool ContientErreurs(const IPtr<IResultat>& AResultat) {
  // A branch titled with the patch corrections is skipped with all that lies below it. A root
  // holding only that branch gives false; if the root also holds a leaf with another message, the
  // answer is true. A null report holds no error.
  if (!AResultat || AResultat->GetMessage() == Charger(RS_PatchsCorrectifs)) return false;
  if (AResultat->GetNombreResultats() == 0) return true;
  // A node with children is judged by them alone: its own message is only a heading.
  for (const IPtr<IResultat>& r : AResultat->GetResultats())
    if (ContientErreurs(r)) return true;
  return false;
}

// Reads the external files' block that follows the base and commits it.
void ExploiterFichiersExternes(TNetBase* ABase, IBinaryFormatter* AFormatter) {
  auto* LSco = dynamic_cast<TBaseXiSco*>(ABase->GetBaseXi());
  // Leaves without reading the block when the base is of another kind or has no store for external
  // files.
  if (!LSco || !LSco->XiFichierExterne()) return;
  // The block is read whole into memory before the transaction is opened, so a block cut short
  // raises without having started one.
  TMemoryStream LBloc;
  LireOuEchec(AFormatter->LireFlux(&LBloc));
  // Back to the first byte, so that Commit reads the block from its start.
  LBloc.SetPosition(0);
  TGestionTransactionnelFichierExterneServeur LTransaction(LSco, LSco->XiFichierExterne());
  LTransaction.Commit(LBloc);
}

}  // namespace flux_net_base

// --- Descriptions

TS_DECLARER_CLASSE_SERIALISABLE(TInfosProductionFluxNetBase);
TS_DECLARER_CLASSE_SERIALISABLE(TInfosFluxNetBaseProduit);
TS_DECLARER_CLASSE_SERIALISABLE(TInfosExploitationFluxNetBase);

void TInfosProductionFluxNetBase::Serialiser(IFormatter* AFormatter,
                                             TCustomFormatSerialisation* AFormat) {
  TInfosFlux::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireInteger(static_cast<int32_t>(Empreintes.size()));
  // The bytes are skipped when there are none, as the data pointer of an empty vector may be null.
  // The count of 0 already written tells the reader not to expect them.
  if (!Empreintes.empty())
    AFormatter->EcrireOctets(Empreintes.data(), static_cast<int32_t>(Empreintes.size()));
  flux_net_base::EcrireChaines(AFormatter, NetDonneesAFiltrer);
}

void TInfosProductionFluxNetBase::Deserialiser(IFormatter* AFormatter,
                                               TCustomFormatSerialisation* AFormat) {
  TInfosFlux::Deserialiser(AFormatter, AFormat);
  const int32_t n = flux_net_base::LireCompte(AFormatter, 1);
  // The bytes go into a local vector and the fields are assigned only once their data has been
  // read, Empreintes last. A stream cut short therefore raises with both fields as they were.
  std::vector<uint8_t> LEmpreintes(static_cast<size_t>(n));
  if (n > 0) flux_net_base::LireOuEchec(AFormatter->LireOctets(LEmpreintes.data(), n));
  NetDonneesAFiltrer = flux_net_base::LireChaines(AFormatter);
  Empreintes = std::move(LEmpreintes);
}

UString TInfosProductionFluxNetBase::GetMessageTransfert() {
  return Charger(flux_net_base::RS_TransfertBaseEnCours);
}

void TInfosFluxNetBaseProduit::Serialiser(IFormatter* AFormatter,
                                          TCustomFormatSerialisation* AFormat) {
  // The inherited part goes first, then the name and the flag. Deserialiser reads them in that
  // same order, and the stream carries no field names that could make up for a difference.
  TInfosFlux::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireString(NomBase);
  AFormatter->EcrireBooleen(FluxMinimal);
}

void TInfosFluxNetBaseProduit::Deserialiser(IFormatter* AFormatter,
                                            TCustomFormatSerialisation* AFormat) {
  TInfosFlux::Deserialiser(AFormatter, AFormat);
  flux_net_base::LireOuEchec(AFormatter->LireString(NomBase));
  flux_net_base::LireOuEchec(AFormatter->LireBooleen(FluxMinimal));
}

void TInfosExploitationFluxNetBase::Serialiser(IFormatter* AFormatter,
                                               TCustomFormatSerialisation* AFormat) {
  TInfosFlux::Serialiser(AFormatter, AFormat);
  flux_net_base::EcrireChaines(AFormatter, ListeNoms);
  AFormatter->EcrireBooleen(AvecFichiersExternes);
}

void TInfosExploitationFluxNetBase::Deserialiser(IFormatter* AFormatter,
                                                 TCustomFormatSerialisation* AFormat) {
  TInfosFlux::Deserialiser(AFormatter, AFormat);
  ListeNoms = flux_net_base::LireChaines(AFormatter);
  flux_net_base::LireOuEchec(AFormatter->LireBooleen(AvecFichiersExternes));
}

UString TInfosExploitationFluxNetBase::GetMessageTransfert() {
  return Charger(flux_net_base::RS_TransfertBaseEnCours);
}

// --- Durations and rates

UString FormaterDuree(TDateTime ADuree) {
  // Shows at most two neighbouring units, starting from the largest that is not zero: days and
  // hours, hours and minutes, or minutes and seconds. Under a minute it gives seconds with three
  // decimals. A duration of 2.125 days gives 2 days, then 0.125 day, or 10 800 000 ms, which makes
  // 3 hours.
  UString r;
  auto Ajouter = [&r](const UString& APartie) {
    if (!r.empty()) r += u", ";
    r += APartie;
  };
  double LReste = ADuree.Valeur;
  bool LJours = false;
  if (LReste >= 1) {
    const double LEntiers = std::floor(LReste);
    Ajouter(Format(flux_net_base::RS_DureeJours, {static_cast<int64_t>(LEntiers)}));
    LReste -= LEntiers;
    LJours = true;
  }
  // A thousandth of a millisecond absorbs the error of the day fraction
  // (a minute and a half is not 89 999 ms).
  int64_t ms = LReste > 0 ? static_cast<int64_t>(LReste * 86400000.0 + 1e-3) : 0;
  bool LHeures = false;
  if (ms >= flux_net_base::KMsParHeure) {
    Ajouter(Format(flux_net_base::RS_DureeHeures, {ms / flux_net_base::KMsParHeure}));
    ms %= flux_net_base::KMsParHeure;
    LHeures = true;
  }
  // With days shown, minutes and seconds are dropped even when there are no hours to show: 1 day
  // and 30 minutes gives the days alone.
  if (LJours) return r;
  bool LMinutes = false;
  if (ms >= flux_net_base::KMsParMinute) {
    Ajouter(Format(flux_net_base::RS_DureeMinutes, {ms / flux_net_base::KMsParMinute}));
    ms %= flux_net_base::KMsParMinute;
    LMinutes = true;
  }
  // Same cut after hours: 1 hour and 20 seconds gives the hours alone, as the minutes part is
  // added only from 60 000 ms.
  if (LHeures) return r;
  // After minutes the seconds are whole and shown even at 0, so exactly one minute gives 1 minute
  // and 0 seconds. A zero or negative duration also comes here, with ms at 0, and takes the
  // decimal form.
  if (LMinutes)
    Ajouter(Format(flux_net_base::RS_DureeSecondes, {ms / 1000}));
  else
    Ajouter(Format(flux_net_base::RS_DureeSecondesDecimales, {static_cast<double>(ms) / 1000.0}));
  return r;
}

UString FormaterVitesse(TDateTime ADuree, int64_t AOctets) {
  // Durations are held in days, and 86400 turns them into seconds. 3072 bytes in 2 seconds make
  // 1536 bytes a second. A zero or negative duration gives a rate of 0 instead of a division by
  // zero.
  const double LSecondes = ADuree.Valeur * 86400.0;
  const double LVitesse = LSecondes > 0 ? static_cast<double>(AOctets) / LSecondes : 0.0;
  return TFile::TailleEnChaine(static_cast<int64_t>(std::llround(LVitesse))) + u"/s";
}

// --- Production

bool TGestionProductionFluxNetBase::PeutTraiter(TInfosFlux* AInfos,
                                                TypeTraitementFlux ATraitement) {
  // The cast also gives null for a null description, so such a request is declined and not
  // dereferenced.
  return ATraitement == TF_Production && dynamic_cast<TInfosProductionFluxNetBase*>(AInfos);
}

UString TGestionProductionFluxNetBase::RepertoireTraces() const {
  // The folder is looked for in order: the one set on the handler, the application's, then the
  // root data folder. If all three are empty the result is empty, which turns the trace off.
  UString LDonnees = FRepertoireDonnees;
  if (LDonnees.empty())
    if (IPtr<IInformationApplication> i = GetInformationApplication())
      LDonnees = i->GetRepertoireDonnees();
  if (LDonnees.empty()) LDonnees = RepertoireRacineDonnees();
  if (LDonnees.empty()) return {};
  if (LDonnees.back() != u'/') LDonnees += u'/';
  return LDonnees + flux_net_base::KDossierTraces;
}

void TGestionProductionFluxNetBase::Produire(TInfosFlux* ARequete, TStream* AFlux,
                                             IPtr<TInfosFlux>& AInfosProduit) {
  auto* LRequete = dynamic_cast<TInfosProductionFluxNetBase*>(ARequete);
  if (!LRequete) throw EInvalidOperation(Charger(RS_ErreurLectureFlux));
  // The folder is worked out only when the option is on; otherwise an empty one is passed and the
  // tracer stays inactive.
  flux_net_base::TTraceProduction LTrace(
      OptionsLibrairies().GestionTransfertFlux.TraceCalculFluxMinimal ? RepertoireTraces()
                                                                      : UString());
  TNetBase* LBase = flux_net_base::BaseEnService();
  auto LProduit = Nouveau<TInfosFluxNetBaseProduit>(true, LRequete->SansCompression);
  LProduit->NomBase = LBase->GetChemin();
  // Handed over before anything is written. Both pointers designate the same object, so setting
  // FluxMinimal further down still reaches the caller.
  AInfosProduit = LProduit;
  // Counted before the stream is written, so a transfer whose writing raises is included.
  ++FStatistiques.NbTransferts;
  const int64_t LTailleBase = LBase->GetTailleBase();

  if (!LRequete->Empreintes.empty()) {
    // Counts requests that carry fingerprints. When the base has no skeleton manager, the request
    // is counted here but not as a failure, and it gets the complete stream.
    ++FStatistiques.NbDemandesTransfertsPartiels;
    if (IPtr<IGestionSqueletteNetBase> LSquelette = LBase->GetGestionSquelette()) {
      std::vector<uint8_t> LReponse;
      bool LComplet = true;
      bool LFabrique = false;
      try {
        LTrace.Tracer(Charger(flux_net_base::RS_TraceTransfertPartielDemande));
        // The answer is built in LReponse and not in AFlux. As long as the client's stream is
        // untouched, a failure here can still fall back on the complete base.
        LSquelette->FabriquerFlux(LRequete->Empreintes, LRequete->NetDonneesAFiltrer, LReponse,
                                  LTrace.Lignes(), LComplet);
        LTrace.Reporter();
        // An empty answer counts as a failure in the same way as an exception: both are journalled
        // and lead to the complete stream.
        LFabrique = !LReponse.empty();
        if (!LFabrique) {
          LTrace.Tracer(Charger(flux_net_base::RS_TraceErreurFluxMinimal));
          flux_net_base::Journaliser(Charger(flux_net_base::RS_ErrFluxMinimal) +
                                     Charger(flux_net_base::RS_TraceErreurFluxMinimal));
        }
      } catch (...) {
        // Writes the lines collected before the failure, which show how far the production went.
        LTrace.Reporter();
        LFabrique = false;
        flux_net_base::Journaliser(Charger(flux_net_base::RS_ErrFluxMinimal) +
                                   flux_net_base::MessageCourant());
      }
      if (!LFabrique) {
        ++FStatistiques.NbEchecsTransfertsPartiels;
      } else {
        // Written outside the guarded part: a failure here leaves the
        // stream half written, which the complete stream must not follow.
        AFlux->WriteBuffer(LReponse.data(), static_cast<int64_t>(LReponse.size()));
        const auto LTaille = static_cast<int64_t>(LReponse.size());
        // The manager may answer with the whole base. Such a transfer joins the complete ones,
        // counted at the size of the base and not at that of the answer, and FluxMinimal keeps its
        // default of false.
        if (LComplet) {
          FStatistiques.TailleTotaleTransfertsComplets += LTailleBase;
          FStatistiques.TailleMaxTransfertsComplets =
              std::max(FStatistiques.TailleMaxTransfertsComplets, LTailleBase);
          return;
        }
        LProduit->FluxMinimal = true;
        LTrace.Separateur();
        LTrace.Tracer(
            Format(flux_net_base::RS_TraceFluxMinimal, {LTailleBase / 1024, LTaille / 1024}));
        ++FStatistiques.NbTransfertsPartiels;
        FStatistiques.TailleTotaleTransfertsPartiels += LTaille;
        FStatistiques.TailleMaxTransfertsPartiels =
            std::max(FStatistiques.TailleMaxTransfertsPartiels, LTaille);
        // Integer form of "more than 60 % of the base", without a division that would round. For a
        // base of 1000 bytes, an answer of 600 is not counted (60 000 against 60 000) and one of
        // 601 is.
        if (100 * LTaille > 60 * LTailleBase) {
          ++FStatistiques.NbTransfertsPartielsPeuEfficaces;
          LTrace.Tracer(Charger(flux_net_base::RS_TraceCacheNonEfficace));
        }
        return;
      }
    }
  }

  LTrace.Separateur();
  LTrace.Tracer(Charger(flux_net_base::RS_TraceFluxComplet));
  // Reached without fingerprints, without a skeleton manager or after a failed minimal stream; in
  // each case AFlux has received nothing yet from this method.
  EcrireFluxCompletBase(LBase, LRequete->NetDonneesAFiltrer, AFlux);
  LProduit->FluxMinimal = false;
  // Added after the writing, so a stream that raises does not enter the sizes. The size used is
  // that of the whole base, even when tables were left out at the client's request.
  FStatistiques.TailleTotaleTransfertsComplets += LTailleBase;
  FStatistiques.TailleMaxTransfertsComplets =
      std::max(FStatistiques.TailleMaxTransfertsComplets, LTailleBase);
}

// Does nothing without a data server or a base: the stream has already been produced and there is
// nobody to tell. Only the file name is passed on, not the server's path.
void TGestionProductionFluxNetBase::ApresProduction(int32_t AIdentClient, TInfosFlux*) {
  IPtr<IGestionBaseDemandeeConnexion> LServeur = GetExtensionTypee<IGestionBaseDemandeeConnexion>();
  if (!LServeur) return;
  TNetBase* LBase = NetBaseDeRang(0);
  if (!LBase) return;
  LServeur->GestionGenreBaseDemandee(AIdentClient, GBDPC_BasePubliee,
                                     TPath::ExtractFileName(LBase->GetChemin()));
}

void TGestionProductionFluxNetBase::SignalerFinTransfert(int32_t, TInfosFlux*, int64_t AOctets,
                                                         TDateTime ADuree) {
  // The size kept is that of the longest transfer, not the largest size seen; the two fields must
  // change together because their rate is worked out from both. On equal durations the earlier
  // transfer stays.
  if (ADuree.Valeur > FStatistiques.DureeTransfertLePlusLong.Valeur) {
    FStatistiques.DureeTransfertLePlusLong = ADuree;
    FStatistiques.TailleTransfertLePlusLong = AOctets;
  }
  FStatistiques.DureeTotaleTransferts.Valeur += ADuree.Valeur;
  FStatistiques.TailleTotaleTransferts += AOctets;
}

void TGestionProductionFluxNetBase::EcrireStatistiques(const TNoeudXML& AElement) {
  const TypeStatistiquesFluxNetBase& s = FStatistiques;
  AjouterElementXmlEntier(AElement, u"NbTransferts", s.NbTransferts);
  AjouterElementXmlEntier(AElement, u"NbDemandesTransfertsPartiels",
                          s.NbDemandesTransfertsPartiels);
  AjouterElementXmlEntier(AElement, u"NbTransfertsPartiels", s.NbTransfertsPartiels);
  AjouterElementXmlEntier(AElement, u"NbTransfertsPartielsPeuEfficaces",
                          s.NbTransfertsPartielsPeuEfficaces);
  AjouterElementXmlInt64(AElement, u"TailleMaxTransfertsComplets", s.TailleMaxTransfertsComplets);
  // Complete transfers have no counter of their own: they are the transfers that were not partial.
  // With 10 transfers of which 4 were partial, the total size is divided by 6.
  const int32_t LComplets = s.NbTransferts - s.NbTransfertsPartiels;
  if (LComplets > 0)
    AjouterElementXmlInt64(AElement, u"TailleMoyenneTransfertsComplets",
                           s.TailleTotaleTransfertsComplets / LComplets);
  AjouterElementXmlInt64(AElement, u"TailleMaxTransfertsPartiels", s.TailleMaxTransfertsPartiels);
  if (s.NbTransfertsPartiels > 0)
    AjouterElementXmlInt64(AElement, u"TailleMoyenneTransfertsPartiels",
                           s.TailleTotaleTransfertsPartiels / s.NbTransfertsPartiels);
  AjouterElementXml(AElement, u"DureeTransfertLePlusLong",
                    FormaterDuree(s.DureeTransfertLePlusLong));
  AjouterElementXmlInt64(AElement, u"TailleTransfertLePlusLong", s.TailleTransfertLePlusLong);
  // An element whose divisor would be zero is left out and not written as 0. The same holds for
  // the averages and rates around it.
  if (s.DureeTransfertLePlusLong.Valeur > 0)
    AjouterElementXml(AElement, u"VitesseTransfertLePlusLong",
                      FormaterVitesse(s.DureeTransfertLePlusLong, s.TailleTransfertLePlusLong));
  AjouterElementXmlInt64(AElement, u"TailleTotaleTransferts", s.TailleTotaleTransferts);
  AjouterElementXml(AElement, u"DureeTotaleTransferts", FormaterDuree(s.DureeTotaleTransferts));
  if (s.DureeTotaleTransferts.Valeur > 0)
    AjouterElementXml(AElement, u"VitesseMoyenneTransferts",
                      FormaterVitesse(s.DureeTotaleTransferts, s.TailleTotaleTransferts));
  if (s.NbTransferts > 0)
    AjouterElementXml(AElement, u"DureeMoyenneTransferts",
                      FormaterDuree(TDateTime(s.DureeTotaleTransferts.Valeur / s.NbTransferts)));
}

// --- Exploitation

bool TGestionExploitationFluxNetBase::PeutTraiter(TInfosFlux* AInfos,
                                                  TypeTraitementFlux ATraitement) {
  return ATraitement == TF_Exploitation && dynamic_cast<TInfosExploitationFluxNetBase*>(AInfos);
}

void TGestionExploitationFluxNetBase::VerifierDroits(int32_t AIdentClient) {
  // Refuses by default: without the rights extension nobody may replace the base. Either of the
  // two rights is enough.
  IPtr<IDroitsConnexion> LDroits = GetExtensionTypee<IDroitsConnexion>();
  if (LDroits &&
      (LDroits->DetientModeExclusif(AIdentClient) || LDroits->EstAdministrateur(AIdentClient)))
    return;
  throw EExceptionSerialisable(Format(flux_net_base::RS_BaseRecueRefusee, {AIdentClient}));
}

IPtr<TInfosFlux> TGestionExploitationFluxNetBase::Exploiter(int32_t AIdentClient,
                                                            TInfosFlux* AInfosProduit,
                                                            TStream* AFlux) {
  // Placed before the try on purpose: a refused connection raises without the handler below, so it
  // is not disconnected and the base in service is neither emptied nor read again.
  VerifierDroits(AIdentClient);
  TNetBase* LBase = NetBaseCourante();
  if (!LBase) return nullptr;
  // Null when the description is of another type; the base is then read without its external
  // files.
  auto* LInfos = dynamic_cast<TInfosExploitationFluxNetBase*>(AInfosProduit);
  try {
    // Declared inside the try, so its destructor withdraws the states before the catch block runs.
    // RelireDepuisFichier then starts from the states the base had before the upload, and sets its
    // own.
    flux_net_base::TEtatsTemporaires LEtats(
        LBase, {EtatsNetBase::SansNotificationArticlesInitiaux, EtatsNetBase::FluxBaseComplete});
    auto LFormateur = Nouveau<TBinaryFormatterWithSize>(ENC_UTF8, false, AFlux);
    // The path the client names is not the server's business: the base
    // keeps its own file.
    UString LCheminClient;
    flux_net_base::LireOuEchec(LFormateur->LireString(LCheminClient));
    // Comes after the path, which has to be consumed first because it precedes the base in the
    // stream. From here on the former content is gone from memory, and only the file can bring it
    // back.
    LBase->Vider();
    IPtr<IErreur> e;
    LBase->LireBaseDepuisStream(LFormateur.get(), nullptr, e, nullptr);
    // The read may return normally and still have collected errors. Raising here sends them down
    // the same path as an exception, while reports of patch corrections alone let the base
    // through.
    if (flux_net_base::ContientErreurs(e)) throw EExceptionLectureStream(e);
    if (LInfos && LInfos->AvecFichiersExternes) {
      // A failure in the external files is journalled and goes no further: the base already read
      // stays in service and the upload counts as successful.
      try {
        flux_net_base::ExploiterFichiersExternes(LBase, LFormateur.get());
      } catch (...) {
        flux_net_base::Journaliser(Charger(flux_net_base::RS_ErrFichiersExternes) +
                                   flux_net_base::MessageCourant());
      }
    }
  } catch (...) {
    UString LMessage = flux_net_base::MessageCourant();
    // The failure is rethrown locally only to sort it by type: an EExceptionNet that carries a
    // result gives the detailed text, and any other keeps the message already taken. The outer
    // exception stays the current one after this block.
    try {
      throw;
    } catch (const EExceptionNet& x) {
      if (IPtr<IResultat> r = x.GetResultat()) LMessage = TexteResultatAvecDetail(r);
    } catch (...) {
    }
    flux_net_base::Journaliser(Charger(flux_net_base::RS_ErrBaseRecue) + LMessage);
    if (IPtr<IDeconnexionClientServeur> s = GetExtensionTypee<IDeconnexionClientServeur>())
      s->DeconnecterClient(AIdentClient, flux_net_base::KSignalBaseRefusee);
    // Done before the rethrow, so that the base has been read again by the time the caller learns
    // of the failure. RelireDepuisFichier lets no failure of its own read out, so the exception
    // rethrown next is the first one.
    flux_net_base::RelireDepuisFichier(LBase);
    throw;
  }
  return nullptr;
}

void TGestionExploitationFluxNetBase::ApresExploitation(int32_t, TInfosFlux*) {
  // Without this extension there is no flag to set, and the upload ends normally.
  if (IPtr<IManipulationEtatModeExclusif> m = GetExtensionTypee<IManipulationEtatModeExclusif>())
    m->SetModificationsValidees(true);
}

IPtr<TInfosFlux> TGestionExploitationFluxNetBaseSco::Exploiter(int32_t AIdentClient,
                                                               TInfosFlux* AInfosProduit,
                                                               TStream* AFlux) {
  TNetBase* LBase = NetBaseCourante();
  if (!LBase) return nullptr;
  TBaseXi* LBaseXi = LBase->GetBaseXi();
  // Both sets of parameters are looked up and copied into a and s before the inherited reading,
  // which empties the base and fills it with the client's content. Read afterwards, they would be
  // the client's.
  auto* LArchivage = flux_net_base::JeuDeParametres<TParametresArchivage>(LBaseXi);
  auto* LSauvegarde = flux_net_base::JeuDeParametres<TParametresSauvegarde>(LBaseXi);
  TypeParametresArchivage a;
  TypeParametresSauvegarde s;
  if (LArchivage) LArchivage->LireParametres(a);
  if (LSauvegarde) LSauvegarde->LireParametres(s);

  // If this raises, nothing below runs: the parameters are not given back and the file is not
  // written. Its answer is nil and can be ignored.
  TGestionExploitationFluxNetBase::Exploiter(AIdentClient, AInfosProduit, AFlux);

  // Fetched again because the base has been emptied and refilled since the first call.
  LBaseXi = LBase->GetBaseXi();
  // LArchivage serves here only to tell whether the former base had such parameters; the values
  // come from the copy. Without them, the client's parameters stay as received.
  if (IPtr<IServiceArchivage> LService =
          LArchivage ? ServiceRecense<IServiceArchivage>(LBaseXi) : nullptr)
    LService->ModifierParametres(false, a.ArchivageActif, a.OptionsArchivage, a.HeureArchivage,
                                 a.NombreArchivesMax, a.RepertoireArchivage,
                                 a.DateProchainArchivage, a.AvecPhoto, a.AvecDocJoint,
                                 a.AvecLettreType);
  // Same rule as for archiving: the service is asked for only if the former base had backup
  // parameters, and it gets the values copied into s.
  if (IPtr<IServiceSauvegarde> LService =
          LSauvegarde ? ServiceRecense<IServiceSauvegarde>(LBaseXi) : nullptr)
    LService->ModifierParametres(false, s.SauvegardeActive, s.FrequenceSauvegarde,
                                 s.RepertoireSauvegarde, s.CompteurDerniereSauvegarde,
                                 s.DateDerniereSauvegarde);
  // Written last, so that the file holds the server's parameters and not the client's. An error
  // reported in e is journalled without raising: the new base stays in service and the upload ends
  // normally.
  IPtr<IErreur> e;
  LBase->EnregistrerBase({}, e, 0, nullptr);
  if (e) flux_net_base::Journaliser(TexteResultatAvecDetail(e));
  // A base whose skeleton is active rebuilt it as it was written.
  if (IPtr<IGestionSqueletteNetBase> LSquelette = LBase->GetGestionSquelette())
    if (!LBase->GetDiffusionModifications()) LSquelette->ReconstruireSquelette();
  return nullptr;
}

}  // namespace tessaron
