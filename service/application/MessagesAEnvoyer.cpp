// Messages to the administrator, their text form and their store.
#include "service/application/MessagesAEnvoyer.h"

#include <cstdio>

#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/objets/JournauxEvenements.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {

// Keeps lists of messages under a text key, turns each list into a run of tokens and mirrors the
// whole set in an XML settings tree. AjouterMessage tries out the text form, drops a repeated
// message, stores the new one and calls RecrireXml; GetMessages takes lists out and rewrites the
// tree as well. On loading, InitialiserPersistance hands each entry to ChargerMessage, which reads
// the list back through the same TFormateurTexteMessages. Tokens are known by position alone, so a
// Serialiser and its Deserialiser must handle the same fields in the same order.
TS_DECLARER_CLASSE_SERIALISABLE(TMessageEchecArchivage);
TS_DECLARER_CLASSE_SERIALISABLE(TMessageEchecSauvegarde);
TS_DECLARER_CLASSE_SERIALISABLE(TMessageAvertissementSMS);
TS_DECLARER_CLASSE_SERIALISABLE(TMessageMiseAJourClientSurDisqueDistant);
TS_DECLARER_CLASSE_SERIALISABLE(TMessageMiseAJourClientSpecifique);
TS_DECLARER_CLASSE_SERIALISABLE(TMessageReinitialisationProfils);
TS_DECLARER_CLASSE_SERIALISABLE(TListeMessagesParDestinataire);

namespace {

constexpr char16_t KSeparateurJetonMessages = u'|';
// The replacement goes one way: LireJeton does not turn it back into "|", so an information "a|b"
// is read back as "a¦b".
constexpr char16_t KSeparateurJetonRemplace = u'\u00A6';  // "¦"
constexpr char16_t KMarqueOrdreOctets = u'\uFEFF';

constexpr UStringView KNoeudMessages = u"MESSAGES";
constexpr UStringView KNoeudMessage = u"MESSAGE";
constexpr UStringView KNoeudCle = u"CLE";
constexpr UStringView KNoeudListe = u"LISTE";

// Looks at direct children only and returns the first match. The type test skips text and comments
// between elements. Without a match the node returned is empty and tests false, which the callers
// rely on.
TNoeudXML FilsNomme(const TNoeudXML& AParent, UStringView ANom) {
  for (TNoeudXML n = AParent.PremierFils(); n; n = n.FrereSuivant())
    if (n.TypeNoeud() == ELEMENT_NODE && n.Nom() == ANom) return n;
  return {};
}

// Called from the handler in ChargerMessage: an exception leaving here would end the loop over the
// remaining entries, hence the inner try. Without a journal nothing is recorded.
void JournaliserMessagesIgnores(const UString& ACle, const UString& AErreur) {
  try {
    if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
      j->AjouterEvenement(u"Application", u"Anomalie", 1,
                          Format(RS_MessagesIgnores, {ACle, AErreur}), u"Messages");
  } catch (const std::exception&) {
    // A journal that fails does not stop the loading.
  }
}

}  // namespace

// --- The messages.

void TMessageAvecInfo::Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  // The inherited content goes first and FInfo last; Deserialiser must keep that order, or each
  // text would land in another field.
  TResultatAvecTitre::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireString(FInfo);
}

void TMessageAvecInfo::Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  TResultatAvecTitre::Deserialiser(AFormatter, AFormat);
  AFormatter->LireString(FInfo);
}

UString TMessageEchecArchivage::GetMessage() {
  return Format(RS_MessageEchecArchivage, {FInfo});
}

UString TMessageEchecSauvegarde::GetMessage() {
  return Format(RS_MessageEchecSauvegarde, {FInfo});
}

UString TMessageAvertissementSMS::GetMessage() {
  return Charger(RS_MessageAvertissementSMS);
}

UString TMessageAvertissementSMS::GetTitre() {
  return Format(RS_TitreAvertissementSMS, {FInfo});
}

void TMessageMiseAJourClient::Serialiser(IFormatter* AFormatter,
                                         TCustomFormatSerialisation* AFormat) {
  TResultat::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireString(FNomClient);
  AFormatter->EcrireString(FVersionClient);
  AFormatter->EcrireString(FVersionServeur);
  AFormatter->EcrireString(FPoste);
  AFormatter->EcrireDateHeure(FMoment);
}

void TMessageMiseAJourClient::Deserialiser(IFormatter* AFormatter,
                                           TCustomFormatSerialisation* AFormat) {
  TResultat::Deserialiser(AFormatter, AFormat);
  AFormatter->LireString(FNomClient);
  AFormatter->LireString(FVersionClient);
  AFormatter->LireString(FVersionServeur);
  AFormatter->LireString(FPoste);
  AFormatter->LireDateHeure(FMoment);
}

UString TMessageMiseAJourClientSurDisqueDistant::GetMessage() {
  return Format(RS_MessageMiseAJourClientSurDisqueDistant,
                {UString(Rogner(FNomClient)), FPoste, FVersionServeur});
}

UString TMessageMiseAJourClientSpecifique::GetMessage() {
  // Declared outside the try so that they are still there, empty, when formatting raises; the
  // sentence is then built with blanks in place of the date and time.
  UString LDate, LHeure;
  try {
    LDate = FormaterDate(u"ddddd", FMoment.Valeur);
    LHeure = FormaterDate(u"hh:nn", FMoment.Valeur);
  } catch (const Exception&) {
    // A moment outside the calendar shows nothing.
  }
  return Format(RS_MessageMiseAJourClientSpecifique,
                {FNomClient, FPoste, LDate, LHeure, FVersionClient, FVersionServeur});
}

UString TMessageReinitialisationProfils::GetMessage() {
  return Charger(RS_MessageReinitialisationProfils);
}

// --- The list of one recipient.

IPtr<TListeMessagesParDestinataire> TListeMessagesParDestinataire::Copier() const {
  // Copies the pointers, not the messages. The copy can grow without changing the source list, but
  // both share the same message objects.
  auto LCopie = Nouveau<TListeMessagesParDestinataire>();
  LCopie->FMessages = FMessages;
  return LCopie;
}

// AListe must be another list than this one, since inserting a vector's own range into itself is
// undefined. GetMessages respects this by merging into a copy.
void TListeMessagesParDestinataire::AjouterListe(const TListeMessagesParDestinataire& AListe) {
  FMessages.insert(FMessages.end(), AListe.FMessages.begin(), AListe.FMessages.end());
}

void TListeMessagesParDestinataire::Serialiser(IFormatter* AFormatter,
                                               TCustomFormatSerialisation* AFormat) {
  AFormatter->EcrireInteger(static_cast<int32_t>(FMessages.size()));
  for (const IPtr<IResultat>& m : FMessages) AFormatter->EcrireObjet(m.get(), AFormat);
}

void TListeMessagesParDestinataire::Deserialiser(IFormatter* AFormatter,
                                                 TCustomFormatSerialisation* AFormat) {
  int32_t LNombre = 0;
  // A result of -1 is taken as a failed read. A negative count is refused too, as the loop below
  // would otherwise take it for an empty list.
  if (AFormatter->LireInteger(LNombre) == -1 || LNombre < 0)
    throw EReadError(Charger(RS_ErreurLectureFlux));
  // Read one by one from the stream: a false count fails at its end.
  std::vector<IPtr<IResultat>> LMessages;
  for (int32_t i = 0; i < LNombre; ++i) {
    IPtr<IInterface> LObjet = AFormatter->LireInterface(AFormat);
    // An object that is null or is not an IResultat fails the whole list rather than being
    // skipped.
    IPtr<IResultat> LMessage = Supports<IResultat>(LObjet);
    if (!LMessage) throw EReadError(Charger(RS_ErreurLectureFlux));
    LMessages.push_back(std::move(LMessage));
  }
  // Assigned only once every message has been read, so an exception above leaves the former
  // messages in place.
  FMessages = std::move(LMessages);
}

UString TListeMessagesParDestinataire::EcrireTexte() {
  // The stream is declared before the formatter and therefore destroyed after it. The false
  // argument leaves ownership of the stream here, as it is a local object.
  TMemoryStream LFlux;
  auto LFormateur = Nouveau<TFormateurTexteMessages>(false, &LFlux);
  Serialiser(LFormateur.get(), TFSTout::Instance());
  const std::vector<uint8_t>& o = LFlux.Octets();
  return DepuisUtf8(std::string_view(reinterpret_cast<const char*>(o.data()), o.size()));
}

void TListeMessagesParDestinataire::LireTexte(const UString& ATexte) {
  const std::string LOctets = VersUtf8(ATexte);
  TMemoryStream LFlux(std::vector<uint8_t>(LOctets.begin(), LOctets.end()));
  auto LFormateur = Nouveau<TFormateurTexteMessages>(false, &LFlux);
  Deserialiser(LFormateur.get(), TFSTout::Instance());
}

// --- The text form.

TFormateurTexteMessages::TFormateurTexteMessages(bool APossedeFlux, TStream* AFlux)
    : TCustomFormateurTexte(ENC_UTF8, UString(1, KMarqueOrdreOctets), APossedeFlux, AFlux) {}

// Works on a copy, and replaces before appending: in the other order the closing "|" would be
// replaced as well and the token would have no end. "a|b" is written as "a¦b|".
int32_t TFormateurTexteMessages::EcrireJeton(const UString& AJeton) {
  UString LJeton = AJeton;
  for (char16_t& c : LJeton)
    if (c == KSeparateurJetonMessages) c = KSeparateurJetonRemplace;
  LJeton += KSeparateurJetonMessages;
  return TCustomFormateurTexte::EcrireJeton(LJeton);
}

// Returns the characters consumed, separator included, so an empty token gives 1 and only the end
// of the text gives -1. With "2|ab|", the first call gives "2" and returns 2, the second gives
// "ab" and returns 3, and the third finds nothing: it raises when strict, or else returns -1.
int32_t TFormateurTexteMessages::LireJeton(UString& AJeton) {
  AJeton.clear();
  if (!FDecode) {
    FDecode = true;
    TStream* LFlux = GetFlux();
    // Counts from the stream's current position, not its start. The stream is read to its end
    // here, so later calls work on FTexte and FPosition alone.
    const int64_t LReste = LFlux->GetSize() - LFlux->GetPosition();
    std::string LOctets(static_cast<size_t>(LReste > 0 ? LReste : 0), '\0');
    if (!LOctets.empty() && LFlux->Read(LOctets.data(), LReste) != LReste)
      throw EReadError(Charger(RS_ErreurLectureFlux));
    FTexte = DepuisUtf8(LOctets);
    if (!FTexte.empty() && FTexte[0] == KMarqueOrdreOctets) FPosition = 1;
  }
  const size_t LFin = FTexte.find(KSeparateurJetonMessages, FPosition);
  if (LFin == UString::npos) {
    if (FStrict) throw EReadError(Charger(RS_ErreurLectureFlux));
    // When not strict, the rest of the text counts as a last token, and its length is returned
    // without the 1 for a separator.
    AJeton = FTexte.substr(std::min(FPosition, FTexte.size()));
    FPosition = FTexte.size();
    return AJeton.empty() ? -1 : static_cast<int32_t>(AJeton.size());
  }
  AJeton = FTexte.substr(FPosition, LFin - FPosition);
  FPosition = LFin + 1;
  return static_cast<int32_t>(AJeton.size() + 1);
}

// --- The store.

UString TexteDestinataire(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur) {
  // The text takes 11 characters and its terminating zero, within the 16 bytes. Kind 1 and number
  // 255 give "01_000000FF"; the fixed widths keep one spelling per recipient, which the store's
  // keys depend on.
  char LTexte[16];
  std::snprintf(LTexte, sizeof LTexte, "%.2X_%.8X", static_cast<unsigned>(AGenreUtilisateur),
                static_cast<unsigned>(AIdentUtilisateur));
  return DepuisUtf8(LTexte);
}

// Declaring the classes in the constructor puts this ahead of any list that InitialiserPersistance
// reads.
TListeMessagesAEnvoyer::TListeMessagesAEnvoyer() {
  TObjetSerialisable::DeclarerMetaInfoClasse<TMessageEchecArchivage>();
  TObjetSerialisable::DeclarerMetaInfoClasse<TMessageEchecSauvegarde>();
  TObjetSerialisable::DeclarerMetaInfoClasse<TMessageAvertissementSMS>();
  TObjetSerialisable::DeclarerMetaInfoClasse<TMessageMiseAJourClientSurDisqueDistant>();
  TObjetSerialisable::DeclarerMetaInfoClasse<TMessageMiseAJourClientSpecifique>();
  TObjetSerialisable::DeclarerMetaInfoClasse<TMessageReinitialisationProfils>();
  TObjetSerialisable::DeclarerMetaInfoClasse<TListeMessagesParDestinataire>();
}

// An empty root is accepted: the store then lives in memory only, as RecrireXml does nothing.
// Loading adds to what is already held and does not rewrite the tree.
void TListeMessagesAEnvoyer::InitialiserPersistance(TNoeudXML ARacine) {
  FRacinePersistance = ARacine;
  TNoeudXML LMessages = ARacine ? FilsNomme(ARacine, KNoeudMessages) : TNoeudXML();
  if (!LMessages) return;
  for (TNoeudXML n = LMessages.PremierFils(); n; n = n.FrereSuivant()) {
    if (n.TypeNoeud() != ELEMENT_NODE || n.Nom() != KNoeudMessage) continue;
    ChargerMessage(n);
  }
}

// One entry; a bad one is journalled and left out (the next rewrite drops it).
void TListeMessagesAEnvoyer::ChargerMessage(const TNoeudXML& AMessage) {
  TNoeudXML LNoeudCle = FilsNomme(AMessage, KNoeudCle);
  // An entry without a CLE element is passed over with no journal line; one whose CLE is empty
  // goes through the handler below and is journalled.
  if (!LNoeudCle) return;
  const UString LCle = LireTexteNoeud(LNoeudCle);
  try {
    if (LCle.empty()) throw ExceptionListeMessagesAEnvoyer(Charger(RS_CleNonRenseignee));
    TNoeudXML LNoeudListe = FilsNomme(AMessage, KNoeudListe);
    if (!LNoeudListe)
      throw ExceptionListeMessagesAEnvoyer(Format(RS_NoeudManquant, {UString(KNoeudListe)}));
    // The first list read under a key stays; a later one is left out whole, not merged.
    if (FListeMessages.contains(LCle))
      throw ExceptionListeMessagesAEnvoyer(Charger(RS_DoubleDeserialisationMessages));
    auto LListe = Nouveau<TListeMessagesParDestinataire>();
    LListe->LireTexte(LireTexteNoeud(LNoeudListe));
    // What cannot be written back would stop every later save.
    LListe->EcrireTexte();
    FListeMessages.emplace(LCle, std::move(LListe));
  } catch (const std::exception& e) {
    JournaliserMessagesIgnores(LCle, MessageDe(e));
  }
}

// The trial comes before the map is touched: if it raises, the exception reaches the caller and no
// empty list is left under a new key.
void TListeMessagesAEnvoyer::AjouterMessage(const UString& AContexte, const UString& ADestinataire,
                                            const IPtr<IResultat>& AMessage) {
  if (!AMessage) return;
  {
    // A message that cannot be written (a client's date outside the
    // calendar) is refused here rather than stopping every later save.
    auto LEssai = Nouveau<TListeMessagesParDestinataire>();
    LEssai->Ajouter(AMessage);
    LEssai->EcrireTexte();
  }
  // GetMessages must build its key in the same way, for example "APPLICATIF|01_000000FF".
  const UString LCle = AContexte + u"|" + ADestinataire;
  auto it = FListeMessages.find(LCle);
  if (it != FListeMessages.end()) {
    // Only the text of GetMessage is compared; class and title play no part. On a match the method
    // returns without rewriting the XML, as nothing has changed.
    const UString LTexte = AMessage->GetMessage();
    for (const IPtr<IResultat>& m : it->second->Messages())
      if (m->GetMessage() == LTexte) return;
  } else {
    it = FListeMessages.emplace(LCle, Nouveau<TListeMessagesParDestinataire>()).first;
  }
  it->second->Ajouter(AMessage);
  RecrireXml();
}

// The first list found is copied and the next ones are appended to that copy. Each entry is erased
// once taken, so a context named twice adds its messages once, and a second call returns nil
// unless new messages came in between.
IPtr<TListeMessagesParDestinataire> TListeMessagesAEnvoyer::GetMessages(
    const std::vector<UString>& AContextes, const UString& ADestinataire) {
  IPtr<TListeMessagesParDestinataire> LResultat;
  for (const UString& c : AContextes) {
    auto it = FListeMessages.find(c + u"|" + ADestinataire);
    if (it == FListeMessages.end()) continue;
    if (LResultat)
      LResultat->AjouterListe(*it->second);
    else
      LResultat = it->second->Copier();
    FListeMessages.erase(it);
  }
  RecrireXml();
  return LResultat;
}

// Rebuilds the whole element from the map. The search restarts after each removal, so several
// MESSAGES elements would all go.
void TListeMessagesAEnvoyer::RecrireXml() {
  if (!FRacinePersistance) return;
  while (TNoeudXML LAncien = FilsNomme(FRacinePersistance, KNoeudMessages))
    FRacinePersistance.SupprimerFils(LAncien);
  TNoeudXML LMessages;
  for (const auto& [LCle, LListe] : FListeMessages) {
    // Created at the first entry only, so an empty store leaves no MESSAGES element behind.
    if (!LMessages) LMessages = FRacinePersistance.CreerFils(ELEMENT_NODE, KNoeudMessages);
    TNoeudXML LMessage = LMessages.CreerFils(ELEMENT_NODE, KNoeudMessage);
    AjouterElementXml(LMessage, KNoeudCle, LCle);
    AjouterElementXml(LMessage, KNoeudListe, LListe->EcrireTexte());
  }
}

}  // namespace tessaron
