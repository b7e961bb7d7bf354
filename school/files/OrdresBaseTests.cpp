// The base orders of the test clients (OrdresBaseTests.h).
#include "school/files/OrdresBaseTests.h"

#include <utility>

#include "database/FichierReseau.h"
#include "database/NetBase.h"
#include "database/OptionsLibrairies.h"
#include "database/RapportVerification.h"
#include "database/VerificateurBase.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/systeme/MagasinCles.h"
#include "school/files/FluxNetBaseServices.h"
#include "service/application/ApplicationCorva.h"
#include "service/application/Verifiables.h"
#include "service/base/ListeNetBases.h"
#include "service/base/ServiceUtilisateur.h"

namespace tessaron {

// Lets a test client empty, fetch and verify the bases of a running server through three network
// orders. The parameters and answers of an order cross the connection through paired Serialiser
// and Deserialiser methods, whose field order must agree, and DoExecuter does the work on the
// server. Each DoExecuter begins with VerifierDroitOrdreTests and then reaches its base through
// the server's list. The process-wide TCacheBaseVideTests links successive creation orders:
// CreerBase fills it and RestaurerDepuisCache replays it, so both must keep to one stream layout.
TS_RESOURCESTRING(
    RS_CacheEcraseBaseCourante,
    u"Le cache pour les tests unitaires va écraser la base courante... il faut relancer le serveur "
    u"pour relancer les tests");
TS_RESOURCESTRING(RS_RangBaseInvalide, u"Rang de base invalide : %d");
TS_RESOURCESTRING(RS_AucuneBaseAuRang, u"Aucune base au rang %d");
TS_RESOURCESTRING(RS_ServeurSansListeBases, u"Le serveur ne donne pas la liste de ses bases");
TS_RESOURCESTRING(RS_ParametresCreationInvalides, u"Paramètres de création de la base invalides");
TS_RESOURCESTRING(RS_OrdreTestsRefuse, u"Ordre %s refusé : droit %s non accordé");

namespace {

constexpr UStringView KCleOptionsOrdresBaseTests = u"Software\\Tessaron\\Options";
constexpr UStringView KValeurModeOrdresBaseTests = u"ordresbasetests";
constexpr const char16_t* KNomBaseVideTests = u"BaseVideTests";
constexpr const char16_t* KExtensionBaseVideTests = u".kiv";
constexpr const char16_t* KNomBaseUnitaires = u"base base unitaires";
// The states of the stored base while the orders write or rebuild it.
constexpr int32_t KEtatLectureCache = 20;
// Set only for mode 1 of TOrdreGetStreamBase; mode 0 writes the base without this state.
constexpr int32_t KEtatFluxContenu = EtatsNetBase::IdentifiantVide;
// The options of an explicit verification.
constexpr uint8_t KOptionsVerificationOrdre = COptVerifExplicite | COptVerifManuelle;

// Behind the table of orders, each of these orders checks again, before it
// does anything, that the server is in test mode and that the connection's
// user is an administrator or the supervisor, as the server established it
// at login.
void VerifierDroitOrdreTests(const TOrdreReseau& AOrdre) {
  IPtr<IDroitsConnexion> LDroits = GetExtensionTypee<IDroitsConnexion>();
  // The test mode is asked for again at each call instead of being remembered from the declaration
  // of the orders. A missing IDroitsConnexion service counts as a refusal.
  if (LireModeOrdresBaseTests() && LDroits && LDroits->EstAdministrateur(AOrdre.IdentConnexion()))
    return;
  throw EExceptionSerialisable(Format(
      RS_OrdreTestsRefuse, {AOrdre.GetNomOrdre(), UString(CDroitAdministrateurOuSuperviseur)}));
}

IListeNetBases& ListeBasesOrdres() {
  IPtr<IListeNetBases> LListe = GetExtensionTypee<IListeNetBases>();
  if (!LListe) throw EExceptionSerialisable(Charger(RS_ServeurSansListeBases));
  // The server keeps its list for its lifetime.
  return *LListe;
}

// Rank 0 is valid; -1 raises EReadError, the same class as a badly read parameter.
void VerifierRangOrdre(int32_t ARang) {
  if (ARang < 0) throw EReadError(Format(RS_RangBaseInvalide, {ARang}));
}

// Never returns null. The two failures differ in class: a negative rank raises EReadError, while a
// valid rank that holds no base raises EExceptionSerialisable.
TNetBase* NetBaseDeRangOrdre(int32_t ARang) {
  VerifierRangOrdre(ARang);
  TNetBase* LBase = ListeBasesOrdres().NetBaseDeRang(ARang);
  if (!LBase) throw EExceptionSerialisable(Format(RS_AucuneBaseAuRang, {ARang}));
  return LBase;
}

// The service is optional: when none is registered the order goes on without announcing the base.
void SignalerBaseDemandee(int32_t AIdentConnexion, const UString& ANom) {
  if (auto s = GetExtensionTypee<IGestionBaseDemandeeConnexion>())
    s->GestionGenreBaseDemandee(AIdentConnexion, GBDPC_BasePubliee, ANom);
}

// The formatter's read methods report failure by a negative result, which this turns into an
// exception; 0 and above pass.
void LireOuEchouerOrdre(int32_t ALu) {
  if (ALu < 0) throw EReadError(Charger(RS_ErreurLectureFlux));
}

// The cache is written and read back through this one function, so both sides share the encoding.
// Changing the settings for one use only would make the path string and the block after it
// unreadable to the other.
IPtr<IBinaryFormatter> FormateurFluxOrdre(TStream* AFlux) {
  return Nouveau<TBinaryFormatter>(ENC_UTF8, false, AFlux);
}

// Applies the creation parameters to a base being created.
class TInitialiseurBaseVideTests : public TObjetInterfacable, public virtual IInitialiseurNetBase {
 public:
  TS_CLASSE(TInitialiseurBaseVideTests, TObjetInterfacable)
  TS_INTERFACES(IInitialiseurNetBase)
  explicit TInitialiseurBaseVideTests(IPtr<IParametrageCreationBase> AParametres)
      : TObjetInterfacable(true), FParametres(std::move(AParametres)) {}
  // Reached through the raw pointer that CreerBase gives to CreerNouvelleBase; CreerBase keeps the
  // reference that holds this object alive for that call. Without parameters the new base is left
  // as it is.
  void Initialiser(TNetBase* ABase) override {
    if (FParametres) FParametres->AppliquerALaBase(ABase);
  }

 private:
  IPtr<IParametrageCreationBase> FParametres;
};

// A state of the stored base for the time of a scope.
class TEtatTemporaire {
 public:
  // The state is removed by the destructor, so it also goes when an error is thrown inside the
  // scope. The base must outlive this object, which keeps only a plain pointer to it.
  TEtatTemporaire(TNetBase* ABase, int32_t AEtat) : FBase(ABase), FEtat(AEtat) {
    FBase->AjouterEtat(FEtat);
  }
  ~TEtatTemporaire() { FBase->RetirerEtat(FEtat); }
  // A copy would remove the state a second time, and as early as the end of the copy's own scope.
  TEtatTemporaire(const TEtatTemporaire&) = delete;
  TEtatTemporaire& operator=(const TEtatTemporaire&) = delete;

 private:
  TNetBase* FBase;
  int32_t FEtat;
};

}  // namespace

bool LireModeOrdresBaseTests() {
  try {
    TValeurRegistre LValeur;
    if (!TMagasinCles::LireValeur(HKEY_LOCAL_MACHINE, KCleOptionsOrdresBaseTests,
                                  KValeurModeOrdresBaseTests, LValeur))
      return false;
    // An integer value turns the mode on when it is not 0. For another type the text must be
    // exactly "1": "true" or "01" leaves the mode off.
    return LValeur.Type == rdInteger ? LValeur.Entier != 0 : LValeur.Chaine == u"1";
  } catch (const Exception&) {
    // An unreadable key store keeps the orders off.
    return false;
  }
}

void DeclarerOrdresBaseTests(TTableOrdres& ATable, bool AModeTest) {
  // Outside the test mode the table is left untouched, so it gains no entry for these orders.
  if (!AModeTest) return;
  for (const char16_t* LNom :
       {u"TOrdreCreerBaseVide", u"TOrdreGetStreamBase", u"TOrdreVerifierBase"})
    ATable.DeclarerOrdre(LNom, CDroitAdministrateurOuSuperviseur);
}

// --- TCacheBaseVideTests

TCacheBaseVideTests& TCacheBaseVideTests::Instance() {
  // Built at the first call and kept until the process ends, which is what lets one order reuse
  // the base made by an earlier one.
  static TCacheBaseVideTests LCache;
  return LCache;
}

UString TCacheBaseVideTests::NomFichierBase() const {
  UString LRepertoire = FRepertoire.empty() ? GetRepertoireTemporaire() : FRepertoire;
  // Adds the separator only when it is missing: "/tmp/t" and "/tmp/t/" both give
  // "/tmp/t/BaseVideTests.kiv". An empty folder adds none, so that the name does not become a path
  // from the root.
  if (!LRepertoire.empty() && LRepertoire.back() != u'/') LRepertoire += u'/';
  return LRepertoire + KNomBaseVideTests + KExtensionBaseVideTests;
}

void TCacheBaseVideTests::Vider() {
  FFlux.reset();
  FRepertoire.clear();
}

// --- TOrdreCreerBaseVide

TOrdreCreerBaseVide::TOrdreCreerBaseVide(bool ALibererSurDerniereReference)
    : TOrdreReseau(ALibererSurDerniereReference) {}

void TOrdreCreerBaseVide::SerialiserParametres(IFormatter* AFormateur) {
  AFormateur->EcrireInteger(Rang);
  AFormateur->EcrireBooleen(AvecCache);
  AFormateur->EcrireObjet(ParametresCreation.get(), TFSTout::Instance());
}

void TOrdreCreerBaseVide::DeserialiserParametres(IFormatter* AFormateur) {
  // Everything is read into locals and assigned only after the last check, so a failure halfway
  // leaves the fields as they were.
  int32_t LRang = 0;
  bool LAvecCache = false;
  LireOuEchouerOrdre(AFormateur->LireInteger(LRang));
  LireOuEchouerOrdre(AFormateur->LireBooleen(LAvecCache));
  IPtr<IInterface> LObjet = AFormateur->LireInterface(TFSTout::Instance());
  IPtr<IParametrageCreationBase> LParametres =
      LObjet ? Supports<IParametrageCreationBase>(LObjet) : nullptr;
  if (!LParametres) throw EReadError(Charger(RS_ParametresCreationInvalides));
  Rang = LRang;
  AvecCache = LAvecCache;
  ParametresCreation = std::move(LParametres);
}

void TOrdreCreerBaseVide::DoExecuter(IPtr<IResultat>& AResultat) {
  VerifierDroitOrdreTests(*this);
  AResultat = nullptr;
  // The rank and the parameters are checked before the verification service is turned off and
  // before any base is touched, so a malformed order changes nothing.
  VerifierRangOrdre(Rang);
  if (!ParametresCreation) throw EReadError(Charger(RS_ParametresCreationInvalides));
  if (auto s = TSingletonVerifiables::Service()) s->SetServiceActif(false);
  TCacheBaseVideTests& LCache = TCacheBaseVideTests::Instance();
  const UString LNomFichier = LCache.NomFichierBase();
  // The first order with AvecCache finds no stream, creates the base and fills the cache; the next
  // one restores from it. A restored base has the content cached at that first creation:
  // ParametresCreation must still be present, but is not applied on this path.
  if (AvecCache && LCache.Flux()) {
    TNetBase* LBase = NetBaseDeRangOrdre(Rang);
    // The restoration would rewrite the very file that serves as the test base, so it is refused
    // before the base is emptied.
    if (LBase->GetNomFichier() == LNomFichier)
      throw EExceptionArretServeurNecessaire(Nouveau<TErreur>(Charger(RS_CacheEcraseBaseCourante)));
    RestaurerDepuisCache(LBase, *LCache.Flux());
  } else {
    CreerBase(LNomFichier);
  }
  SignalerBaseDemandee(IdentConnexion(), KNomBaseUnitaires);
}

bool TOrdreCreerBaseVide::RestaurerDepuisCache(TNetBase* ANetBase, TMemoryStream& ACache) {
  // The stream is shared by successive restorations and stays where the last one stopped, so each
  // starts by rewinding it.
  ACache.SetPosition(0);
  IPtr<IBinaryFormatter> LFormateur = FormateurFluxOrdre(&ACache);
  UString LChemin;
  if (LFormateur->LireString(LChemin) < 0 || LChemin.empty()) return false;
  if (!ANetBase->SetChemin(LChemin, false)) return false;
  // Marks the start of the sized block, just after the path, because the block is used twice: once
  // to load the base in memory, once to rebuild its file.
  const int64_t LPosition = ACache.GetPosition();
  {
    TEtatTemporaire LEtat(ANetBase, KEtatLectureCache);
    ANetBase->Vider();
    IPtr<IErreur> e;
    ANetBase->LireBaseDepuisStream(LFormateur.get(), nullptr, e, nullptr);
    if (e) throw EExceptionLectureStream(e);
  }
  // The file gets back the bytes of the empty base without the base writing
  // it: a synced copy beside it, renamed over it, which the base then holds
  // in place of its former file. Another holder of the file refuses it.
  IFichierNetBase* LConteneur = ANetBase->GetFichierNetBase();
  if (!LConteneur) return false;
  // The name, the mode and the formatter class are taken from the current file before Fermer,
  // since the new file has to take them over.
  const UString LNomFichier = LConteneur->GetNomFichier();
  TFichierReseau* LAncien = LConteneur->GetFichierReseau();
  const TypeModeOuvertureFichier LMode =
      LAncien ? LAncien->GetMode() : ANetBase->GetModeOuverture();
  const TBinaryFormatterClass LClasse =
      LAncien ? LAncien->GetClasseFormatter() : TBinaryFormatterClass{};
  LConteneur->Fermer();
  IPtr<TFichierReseau> LNouveau =
      TFichierReseau::CreerTemporaire(LNomFichier + u".tmp", LMode, LClasse);
  // The 4 bytes skipped are the Int32 size in front of the block, which is not part of the file.
  // If the path ends at position 40, the size fills 40 to 43 and the copy starts at 44.
  ACache.SetPosition(LPosition + 4);
  LNouveau->GetFlux()->CopyFrom(ACache, ACache.Restant());
  LNouveau->RemplacerFichier(LNomFichier, nullptr);
  LConteneur->SetFichierReseau(std::move(LNouveau));
  return true;
}

void TOrdreCreerBaseVide::CreerBase(const UString& ANomFichier) {
  IListeNetBases& LListe = ListeBasesOrdres();
  bool LServeurActif = false;
  // The former base is closed, flushed and released from its file before its rank is removed, so
  // that the new base can take both the rank and, if it is the same, the file. Its diffusion flag
  // is read first because LAncienne must not be used after SupprimerRang; a free rank gives false.
  if (TNetBase* LAncienne = LListe.NetBaseDeRang(Rang)) {
    LServeurActif = LAncienne->GetDiffusionModifications();
    LAncienne->FermerBase();
    LAncienne->Flush();
    if (IFichierNetBase* f = LAncienne->GetFichierNetBase()) f->Fermer();
    LListe.SupprimerRang(Rang);
  }
  TNetBase* LBase = LListe.CreerNetBase(Rang);
  {
    TEtatTemporaire LEtat(LBase, KEtatLectureCache);
    auto LInitialiseur = Nouveau<TInitialiseurBaseVideTests>(ParametresCreation);
    IPtr<IErreur> e;
    LBase->CreerNouvelleBase(ANomFichier, {}, e, {}, nullptr, LInitialiseur.get());
    // Thrown before the cache is written, so a failed creation never becomes the stream that later
    // orders restore.
    if (e) throw EExceptionEcritureFichier(e);
  }
  LBase->SetSqueletteActif(LServeurActif);
  if (!AvecCache) return;
  auto LFlux = std::make_unique<TMemoryStream>();
  IPtr<IBinaryFormatter> LFormateur = FormateurFluxOrdre(LFlux.get());
  // The path first, then the sized block: RestaurerDepuisCache relies on this order. The stream is
  // built apart and handed over once complete, so a failure while writing leaves the cache as it
  // was.
  LFormateur->EcrireString(LBase->GetNomFichier());
  LBase->EcrireVersFormateurAvecTaille(LFormateur.get(), true);
  TCacheBaseVideTests::Instance().Remplacer(std::move(LFlux));
}

// --- TOrdreGetStreamBase

TOrdreGetStreamBase::TOrdreGetStreamBase(bool ALibererSurDerniereReference)
    : TOrdreReseau(ALibererSurDerniereReference), FFlux(std::make_unique<TMemoryStream>()) {}

void TOrdreGetStreamBase::SerialiserParametres(IFormatter* AFormateur) {
  AFormateur->EcrireInteger(Rang);
  AFormateur->EcrireCardinal(Mode);
}

void TOrdreGetStreamBase::DeserialiserParametres(IFormatter* AFormateur) {
  int32_t LRang = 0;
  uint32_t LMode = 0;
  LireOuEchouerOrdre(AFormateur->LireInteger(LRang));
  LireOuEchouerOrdre(AFormateur->LireCardinal(LMode));
  Rang = LRang;
  Mode = LMode;
}

void TOrdreGetStreamBase::SerialiserReponse(IFormatter* AFormateur,
                                            TCustomFormatSerialisation* AContexte) {
  TOrdreReseau::SerialiserReponse(AFormateur, AContexte);
  // An error answer ends after the common part. DeserialiserReponse makes the same test, and the
  // two must stay alike or the client would wait for a stream that was not written.
  if (Resultat() && Resultat()->EstErreur()) return;
  auto* LBinaire = dynamic_cast<IBinaryFormatter*>(AFormateur);
  if (!LBinaire) throw EWriteError(Charger(RS_ErreurLectureFlux));
  LBinaire->EcrireFlux(FFlux.get());
}

void TOrdreGetStreamBase::DeserialiserReponse(IFormatter* AFormateur,
                                              TCustomFormatSerialisation* AContexte) {
  TOrdreReseau::DeserialiserReponse(AFormateur, AContexte);
  // Read into a separate stream that replaces FFlux only on success; after an error answer FFlux
  // becomes an empty stream.
  auto LFlux = std::make_unique<TMemoryStream>();
  if (!(Resultat() && Resultat()->EstErreur())) {
    auto* LBinaire = dynamic_cast<IBinaryFormatter*>(AFormateur);
    if (!LBinaire) throw EReadError(Charger(RS_ErreurLectureFlux));
    LireOuEchouerOrdre(LBinaire->LireFlux(LFlux.get()));
  }
  LFlux->SetPosition(0);
  FFlux = std::move(LFlux);
}

void TOrdreGetStreamBase::DoExecuter(IPtr<IResultat>& AResultat) {
  VerifierDroitOrdreTests(*this);
  AResultat = nullptr;
  // A fresh stream, so that executing the order again does not append to the former answer.
  FFlux = std::make_unique<TMemoryStream>();
  bool& LTrace = OptionsLibrairies().netbase.affichageTrace;
  // The trace option is shared by the whole library, hence the saved value, which is put back on
  // both the normal and the failing way out.
  const bool LTraceAvant = std::exchange(LTrace, false);
  try {
    TNetBase* LBase = NetBaseDeRangOrdre(Rang);
    const UString LChemin = LBase->GetNomFichier();
    IPtr<IBinaryFormatter> LFormateur = FormateurFluxOrdre(FFlux.get());
    LFormateur->EcrireString(LChemin);
    // A mode other than 0 and 1 is no error: the answer then holds the path alone.
    if (Mode == CModeFluxBaseFichier) {
      LBase->EcrireVersFormateurAvecTaille(LFormateur.get(), false);
    } else if (Mode == CModeFluxBaseContenu) {
      TEtatTemporaire LEtat(LBase, KEtatFluxContenu);
      IPtr<IErreur> e;
      LBase->Ecrire(LFormateur.get(), nullptr, e);
      if (e) throw EExceptionEcritureFichier(e);
    }
    SignalerBaseDemandee(IdentConnexion(), LChemin);
  } catch (...) {
    LTrace = LTraceAvant;
    // Drops the path and whatever was already written, before the error goes on to the caller.
    FFlux = std::make_unique<TMemoryStream>();
    throw;
  }
  LTrace = LTraceAvant;
}

// --- TOrdreVerifierBase

TOrdreVerifierBase::TOrdreVerifierBase(bool ALibererSurDerniereReference)
    : TOrdreReseau(ALibererSurDerniereReference) {}

void TOrdreVerifierBase::SerialiserParametres(IFormatter* AFormateur) {
  AFormateur->EcrireInteger(Rang);
}

void TOrdreVerifierBase::DeserialiserParametres(IFormatter* AFormateur) {
  int32_t LRang = 0;
  LireOuEchouerOrdre(AFormateur->LireInteger(LRang));
  Rang = LRang;
}

void TOrdreVerifierBase::SerialiserReponse(IFormatter* AFormateur,
                                           TCustomFormatSerialisation* AContexte) {
  TOrdreReseau::SerialiserReponse(AFormateur, AContexte);
  // Written without testing the result, unlike the stream of TOrdreGetStreamBase, and read back in
  // the same way; a test added on one side only would shift the reading.
  AFormateur->EcrireString(Texte);
}

void TOrdreVerifierBase::DeserialiserReponse(IFormatter* AFormateur,
                                             TCustomFormatSerialisation* AContexte) {
  TOrdreReseau::DeserialiserReponse(AFormateur, AContexte);
  UString LTexte;
  LireOuEchouerOrdre(AFormateur->LireString(LTexte));
  Texte = std::move(LTexte);
}

void TOrdreVerifierBase::DoExecuter(IPtr<IResultat>& AResultat) {
  VerifierDroitOrdreTests(*this);
  AResultat = nullptr;
  Texte.clear();
  // The base of rank 0, whatever rank the order carries.
  TNetBase* LBase = ListeBasesOrdres().NetBaseDeRang(0);
  // A missing base or a missing verifier ends the order without error and with an empty Texte,
  // which the client cannot tell from a verification that found nothing.
  IPtr<IVerifiable> LVerifiable = LBase ? Supports<IVerifiable>(LBase->GetVerifiable()) : nullptr;
  if (!LVerifiable) return;
  IPtr<IErreur> LReponse;
  LVerifiable->Verifier(CreerOptionsVerification(KOptionsVerificationOrdre), LReponse);
  Texte = TexteRapportVerification(LReponse);
}

// These are the classes that DeclarerOrdresBaseTests names as strings, so renaming one means
// changing both places.
TS_DECLARER_CLASSE_SERIALISABLE(TOrdreCreerBaseVide);
TS_DECLARER_CLASSE_SERIALISABLE(TOrdreGetStreamBase);
TS_DECLARER_CLASSE_SERIALISABLE(TOrdreVerifierBase);

}  // namespace tessaron
