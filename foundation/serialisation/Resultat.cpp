// Results, errors and serialisable exceptions.
#include "foundation/serialisation/Resultat.h"

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/serialisation/Ressources.h"

namespace tessaron {

// Builds trees of results, turns them into exceptions and moves both through a formatter. A result
// holds its sub-results by counted reference; CreerException wraps it in an EResultat, whose
// message is taken from the result. Each Serialiser writes its parent's content first, and the
// matching Deserialiser reads in the same order, since values are found by position alone.
// Exceptions are not reference counted, so LireException hands the one it reads to a single owner.
// The text functions at the end flatten a result and its direct sub-results for display.
TS_RESOURCESTRING(RS_DetailResultat, u"Détail :");

namespace {

// Puts each result before its own sub-results: A holding B and C, followed by D, gives A, B, C, D.
// The recursion ends only if no result is its own descendant.
void ListerEnPreOrdre(const std::vector<IPtr<IResultat>>& AResultats,
                      std::vector<IPtr<IResultat>>& ASortie) {
  for (const auto& r : AResultats) {
    ASortie.push_back(r);
    ListerEnPreOrdre(r->GetResultats(), ASortie);
  }
}

}  // namespace

// The list starts with the first sub-result; this result itself is not in it.
std::vector<IPtr<IResultat>> TResultat::GetTousLesResultats() {
  std::vector<IPtr<IResultat>> r;
  ListerEnPreOrdre(FResultats, r);
  return r;
}

std::unique_ptr<EResultat> TResultat::CreerException() {
  // The exception shares this very result, not a copy, so sub-results added later are seen through
  // it too.
  IPtr<IResultat> LMoi(static_cast<IResultat*>(this));
  // A cancellation gets its own class so that a handler can catch it apart; a handler for
  // EResultat still catches both. Raise the returned object with Relancer(): throwing the
  // dereferenced pointer would copy only its EResultat part.
  if (EstAnnulation()) return std::make_unique<EResultatAnnulation>(LMoi);
  return std::make_unique<EResultat>(LMoi);
}

void TResultat::AjouterResultat(const IPtr<IResultat>& AResultat) {
  // Skipping nil keeps the list free of null entries, which the loops over sub-results rely on
  // when they dereference without a test.
  if (AResultat) FResultats.push_back(AResultat);
}

void TResultat::AjouterDans(const IPtr<IResultat>& AResultatParent) {
  if (AResultatParent)
    AResultatParent->AjouterResultat(IPtr<IResultat>(static_cast<IResultat*>(this)));
}

void TResultat::Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  AFormatter->EcrireInteger(static_cast<int32_t>(FResultats.size()));
  for (const auto& r : FResultats) AFormatter->EcrireObjet(r.get(), AFormat);
}

void TResultat::Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  int32_t LNombre = 0;
  // A count that can't be read leaves the sub-results as they were. Those that are read are
  // appended to the ones already held.
  if (AFormatter->LireInteger(LNombre) == -1) return;
  // No room is reserved for the count read: each sub-result is read from the
  // stream itself, so a false count fails at the end of the stream.
  for (int32_t i = 0; i < LNombre; ++i) {
    // An object that is not a result is still read in full, which keeps the stream in step, then
    // dropped: a count of 3 with one such object adds 2 sub-results.
    auto LObjet = AFormatter->LireInterface(AFormat);
    if (auto r = Supports<IResultat>(LObjet)) FResultats.push_back(r);
  }
}

// ATitre serves only for the first error. Starting from nil, three failures give one TErreur with
// that message and three sub-results; the titles passed with the second and third are ignored.
void TErreur_::CumulerDansErreur(IPtr<IErreur>& AErreur, const UString& ATitre) {
  if (!AErreur) AErreur = Nouveau<TErreur>(ATitre);
  AErreur->AjouterResultat(IPtr<IResultat>(static_cast<IResultat*>(this)));
}

void CumulerDansErreur(const IPtr<IErreur>& AErreurSource, IPtr<IErreur>& AErreur,
                       const UString& ATitre) {
  // AErreur stays nil as long as no source error is given, so after a series of steps the caller
  // can test it to know whether one failed.
  if (AErreurSource) AErreurSource->CumulerDansErreur(AErreur, ATitre);
}

void TErreur::Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  // The sub-results must stay ahead of the message here and in Deserialiser; swapping them on one
  // side would make the reader take a string for a count.
  TErreur_::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireString(FMessage);
}

void TErreur::Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  TErreur_::Deserialiser(AFormatter, AFormat);
  AFormatter->LireString(FMessage);
}

TS_DECLARER_CLASSE_SERIALISABLE(TResultat);
TS_DECLARER_CLASSE_SERIALISABLE(TResultatAvecTitre);
TS_DECLARER_CLASSE_SERIALISABLE(TErreur_);
TS_DECLARER_CLASSE_SERIALISABLE(TErreur);
TS_DECLARER_CLASSE_SERIALISABLE(TErreurAnnulation);

// ---------------------------------------------------------------------------

const TClasse& EExceptionSerialisable::ClasseStatique() {
  // Ends the chain of class references with a plain name that has no parent and can't be created.
  // It is static because LClasse keeps its address, and declared first because LClasse is built
  // from it.
  static const TClasse LException{u"Exception", nullptr, nullptr, nullptr};
  static const TClasse LClasse{u"EExceptionSerialisable", &LException,
                               detail::FabriqueException<EExceptionSerialisable>(),
                               &EExceptionSerialisable::DeclarerInstanciateursClasse};
  return LClasse;
}

void EExceptionSerialisable::Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation*) {
  AFormatter->EcrireString(Message());
}

void EExceptionSerialisable::Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation*) {
  UString LMessage;
  // A failed read keeps the current message.
  if (AFormatter->LireString(LMessage) != -1) SetMessage(std::move(LMessage));
}

IPtr<IMetaInfoClasse> EExceptionSerialisable::GetMetaInfoClasse() {
  // Classe() is virtual, so a derived exception gets the meta-information of its own class.
  return DeclarerMetaInfoClasse(Classe());
}

void EExceptionSerialisable::DeclarerInstanciateursClasse(const TClasse& AClasse,
                                                          IInterface* AMetaInfo) {
  // The instanciator keeps the address of AClasse, which must therefore outlive it; the class
  // references here are function-local statics, which do.
  As<IMetaInfo>(AMetaInfo)->AjouterInterface(
      IInstanciateur::IID, Nouveau<TInstanciateurExceptionSerialisable>(&AClasse));
}

IPtr<IMetaInfoClasse> EExceptionSerialisable::DeclarerMetaInfoClasse(const TClasse& AClasse) {
  // Borrows the declaration of TObjetSerialisable, which the exceptions do not inherit from.
  return TObjetSerialisable::DeclarerMetaInfoClasse(AClasse);
}

IInterface* TInstanciateurExceptionSerialisable::Instancier() {
  // The factory is null for a class that is abstract or has no default constructor, and the result
  // is then null.
  return FClasse->Fabrique ? FClasse->Fabrique(false) : nullptr;
}

std::unique_ptr<EExceptionSerialisable> LireException(IFormatter* AFormatter,
                                                      TCustomFormatSerialisation* AFormat) {
  // Held as a raw pointer because the kind of object, and so the way to free it, is known only
  // after the casts below.
  IInterface* LObjet = AFormatter->LireObjet(AFormat);
  if (!LObjet) return nullptr;
  if (auto* e = dynamic_cast<EExceptionSerialisable*>(LObjet))
    return std::unique_ptr<EExceptionSerialisable>(e);
  // Another object is freed according to its kind: a counted one through Liberer(), an uncounted
  // one with delete. The exception test must come before, as exceptions are uncounted objects too
  // and would be deleted here.
  if (auto* o = dynamic_cast<TObjetInterfacable*>(LObjet))
    o->Liberer();
  else if (auto* s = dynamic_cast<TObjetSansComptage*>(LObjet))
    delete s;
  return nullptr;
}

void EExceptionSerialisableAvecTitre::Serialiser(IFormatter* AFormatter,
                                                 TCustomFormatSerialisation* AFormat) {
  EExceptionSerialisable::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireString(FTitre);
}

void EExceptionSerialisableAvecTitre::Deserialiser(IFormatter* AFormatter,
                                                   TCustomFormatSerialisation* AFormat) {
  EExceptionSerialisable::Deserialiser(AFormatter, AFormat);
  AFormatter->LireString(FTitre);
}

// The base is initialised before FResultat, so the message is read while AResultat still holds the
// result; the move comes after. Without a result the message is empty.
EResultat::EResultat(IPtr<IResultat> AResultat)
    : EExceptionSerialisable(AResultat ? AResultat->GetMessage() : UString()),
      FResultat(std::move(AResultat)) {}

void EResultat::AjouterResultatParent(const IPtr<IResultat>& AResultat) {
  if (!AResultat) return;
  // The current result must be added before it is replaced, or AResultat would become its own
  // sub-result. An exception carrying "disk full" and given the parent "save failed" ends with the
  // message "save failed" and "disk full" below it. With no current result, nothing is added.
  AResultat->AjouterResultat(FResultat);
  FResultat = AResultat;
  SetMessage(FResultat->GetMessage());
}

void EResultat::Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  EExceptionSerialisable::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireObjet(FResultat.get(), AFormat);
}

void EResultat::Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  EExceptionSerialisable::Deserialiser(AFormatter, AFormat);
  // A result read replaces the message; another object is dropped and the
  // message read stays.
  FResultat = Supports<IResultat>(AFormatter->LireInterface(AFormat));
  if (FResultat) SetMessage(FResultat->GetMessage());
}

EExceptionAbandonLecture::EExceptionAbandonLecture(TypeCauseAbandonLecture ACause,
                                                   IPtr<IResultat> AErreur)
    : EExceptionNet(std::move(AErreur)), FCause(ACause) {
  // The class is named because a virtual call made in a constructor does not reach a derived
  // override; the derived class makes its own call once its fields are set.
  EExceptionAbandonLecture::DeterminerMessageEtTitreSelonCause();
}

void EExceptionAbandonLecture::AffecterMessageEtTitre(const UString& AMessage,
                                                      const UString& ATitre) {
  SetMessage(AMessage);
  FTitre = ATitre;
}

void EExceptionAbandonLecture::DeterminerMessageEtTitreSelonCause() {
  // Two causes keep the present texts: ResterSilencieux in every case, CausePreRenseignee only if
  // the error brought a message. With CausePreRenseignee and a nil error the message is empty, so
  // the general texts apply.
  if (FCause == ResterSilencieux || (FCause == CausePreRenseignee && !Message().empty())) return;
  AffecterMessageEtTitre(Charger(RS_LectureFichierDonneesImpossible),
                         Charger(RS_LectureBaseImpossible));
}

EExceptionAbandonLectureVersionUlterieure::EExceptionAbandonLectureVersionUlterieure(
    TypeVersion AVersionLue, IPtr<IResultat> AErreur, bool ACommandeMAJ, bool AEnConsult,
    UString AURLSiteWeb)
    : EExceptionAbandonLecture(VersionUlterieure, std::move(AErreur)),
      FVersionLue(std::move(AVersionLue)),
      FURLSiteWeb(std::move(AURLSiteWeb)),
      FCommandeMAJ(ACommandeMAJ),
      FEnConsult(AEnConsult) {
  // Replaces the general texts set by the base constructor, and runs here because it reads the
  // version, address and flags initialised just above.
  EExceptionAbandonLectureVersionUlterieure::DeterminerMessageEtTitreSelonCause();
}

void EExceptionAbandonLectureVersionUlterieure::DeterminerMessageEtTitreSelonCause() {
  auto LInformation = GetInformationApplication();
  // Without application information the product name is empty and the version falls back to its
  // own EnChaine() text.
  UString LProduit = LInformation ? LInformation->GetNomProduit() : UString();
  UString LVersion;
  if (LInformation)
    LVersion = LInformation->VersionEnTexte(FVersionLue);
  else
    LVersion = FVersionLue.EnChaine();
  UString LTitre = Format(FEnConsult ? RS_MettezAJourConsultation : RS_MettezAJour, {LProduit});
  UString LMessage = Charger(RS_InstallerDerniereVersion) + u" " + LVersion;
  // The user is pointed either to the menu command or to the web site, never both. For a version
  // text of "5.2" with the command, the message ends with "la dernière version de 5.2 (Aide(?) >
  // Mise à jour...)".
  if (FCommandeMAJ)
    LMessage += Format(RS_CheminCommandeMAJ, {Charger(RS_MenuAide), Charger(RS_MenuMiseAJour)});
  else
    LMessage += Format(RS_URLSiteWeb, {FURLSiteWeb});
  AffecterMessageEtTitre(LMessage, LTitre);
}

// A class added to the family in the header needs its line here as well, including one that adds
// no content of its own.
TS_DECLARER_CLASSE_SERIALISABLE(EExceptionSerialisable);
TS_DECLARER_CLASSE_SERIALISABLE(EExceptionSerialisableAvecTitre);
TS_DECLARER_CLASSE_SERIALISABLE(EResultat);
TS_DECLARER_CLASSE_SERIALISABLE(EResultatAnnulation);
TS_DECLARER_CLASSE_SERIALISABLE(EExceptionNet);
TS_DECLARER_CLASSE_SERIALISABLE(EExceptionAbandonLecture);
TS_DECLARER_CLASSE_SERIALISABLE(EExceptionAbandonLectureVersionUlterieure);
TS_DECLARER_CLASSE_SERIALISABLE(EExceptionAbandonPourRecuperationBackup);
TS_DECLARER_CLASSE_SERIALISABLE(EExceptionArretServeurNecessaire);
TS_DECLARER_CLASSE_SERIALISABLE(EExceptionAbandonUtilisateur);
TS_DECLARER_CLASSE_SERIALISABLE(EExceptionDeserializationNetDonnee);
TS_DECLARER_CLASSE_SERIALISABLE(EExceptionLectureStream);
TS_DECLARER_CLASSE_SERIALISABLE(EExceptionLectureFichier);
TS_DECLARER_CLASSE_SERIALISABLE(EExceptionFormatFichierInconnu);
TS_DECLARER_CLASSE_SERIALISABLE(EExceptionFichierManquant);
TS_DECLARER_CLASSE_SERIALISABLE(EExceptionLectureCommandesSurConversion);
TS_DECLARER_CLASSE_SERIALISABLE(EExceptionSerializationNetDonnee);
TS_DECLARER_CLASSE_SERIALISABLE(EExceptionEcritureFichier);
TS_DECLARER_CLASSE_SERIALISABLE(EExceptionEcritureFichierPhysique);
TS_DECLARER_CLASSE_SERIALISABLE(EExceptionEcritureDisqueNonPret);
TS_DECLARER_CLASSE_SERIALISABLE(EExceptionEcritureCommande);
TS_DECLARER_CLASSE_SERIALISABLE(EExceptionSerialisationArticle);
TS_DECLARER_CLASSE_SERIALISABLE(EExceptionDeserialisationArticle);
TS_DECLARER_CLASSE_SERIALISABLE(EExceptionVerrouillageFichier);
TS_DECLARER_CLASSE_SERIALISABLE(EExceptionControlePostLecture);
TS_DECLARER_CLASSE_SERIALISABLE(EExceptionControlePreEcriture);

UString TexteResultatAvecDetail(const IPtr<IResultat>& AResultat) {
  if (!AResultat) return {};
  UString r = AResultat->GetMessage();
  // Only direct sub-results are listed; deeper levels are left out, GetTousLesResultats() being
  // the way to reach them.
  const auto& LSousResultats = AResultat->GetResultats();
  if (LSousResultats.empty()) return r;
  // The first CR LF ends the message line and the second makes the empty one.
  r += u"\r\n\r\n" + Charger(RS_DetailResultat);
  for (const auto& LSous : LSousResultats) r += u"\r\n" + LSous->GetMessage();
  return r;
}

UString TexteResultat(const IPtr<IResultat>& AResultat, bool AAvecTitres,
                      const UString& ASeparateur) {
  if (!AResultat) return {};
  UString r = AResultat->GetMessage();
  for (const auto& LSous : AResultat->GetResultats()) {
    // The separator precedes each sub-result, so none trails at the end: A with B and C and the
    // separator " - " gives "A - B - C".
    r += ASeparateur;
    if (AAvecTitres) {
      // The title is asked for through the interface, so sub-results with and without one can be
      // mixed. The title of AResultat itself is not written.
      if (auto LTitre = Supports<IResultatAvecTitre>(LSous)) r += LTitre->GetTitre() + u"\r\n";
    }
    r += LSous->GetMessage();
  }
  return r;
}

}  // namespace tessaron
