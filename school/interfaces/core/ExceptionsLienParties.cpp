/*
 * Builds the exceptions that refuse a link between two parts of a class, and carries them through
 * a serialisation stream with the records they speak of. In memory an exception holds a table
 * pointer and record numbers. Serialiser replaces these with the table's stored name and the
 * records' Idents, and Deserialiser looks both up again in the reader's context. The derived
 * classes that name groups or courses append one list after the common fields, so writing and
 * reading must keep the same order. CausesRefusLienParties reduces an exception to a cause bit for
 * callers that only need the reason.
 */
#include "school/interfaces/core/ExceptionsLienParties.h"

#include <array>
#include <utility>

#include "database/NetXi.h"
#include "database/PersistanceXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Ressources.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/timetable/TableSco_Cours.h"

namespace tessaron {

TS_RESOURCESTRING(RS_LienPartiesMemePartie, u"Impossible de lier une partie avec elle-même");
TS_RESOURCESTRING(RS_LienPartiesPasMemeClasse,
                  u"Impossible de liées des parties de classes différentes");
TS_RESOURCESTRING(RS_LienPartiesGAEV, u"On ne peut pas lier 2 parties GAEV d'une même partition");
TS_RESOURCESTRING(RS_LienPartiesGroupeCommun,
                  u"Impossible de lier des parties ayant des groupes communs");
TS_RESOURCESTRING(RS_LienPartiesCoursNormauxCommuns,
                  u"Impossible de lier deux parties ayant des cours en commun");
TS_RESOURCESTRING(RS_LienPartiesCoursNormauxSimultanes,
                  u"Impossible de lier deux parties ayant des cours en même temps");
TS_RESOURCESTRING(RS_LienPartiesCoursSubstitutsCommuns,
                  u"Impossible de lier deux parties ayant des cours de substitution en commun");
// One text for two situations: two substitute courses at the same time, or a substitute course at
// the same time as a normal one.
TS_RESOURCESTRING(
    RS_LienPartiesCoursSubstitutsSimultanes,
    u"Impossible de lier deux parties ayant des cours de substitution en même temps, ou un "
    u"cours de substitution en même temps qu'un cours normal");
TS_RESOURCESTRING(
    RS_SuppressionLienPartiesGAEV,
    u"Impossible de supprimer ou rendre non obligatoire un lien d'une partie GAEV avec une "
    u"autre partie de sa classe (hors partition)");
TS_RESOURCESTRING(RS_LienPartiesObligatoireSansGAEV,
                  u"2 parties non GAEV ne doivent pas avoir de lien obligatoire");
TS_RESOURCESTRING(RS_LienPartiesInexistants,
                  u"Les 2 parties ne sont pas liées, cette exception peut être ignorée");
TS_RESOURCESTRING(RS_LienPartiesAsymetrique, u"Le lien entre les parties ne sont pas symétriques");
TS_RESOURCESTRING(RS_LienPartiesTropLiens, u"Trop de liens entre les parties");
TS_RESOURCESTRING(RS_LienDefautPartie, u"Impossible de créer les liens par défaut pour la partie");

namespace {

// Marked noreturn because callers use the checked value right after the test, with no return of
// their own.
[[noreturn]] void ErreurLecture() {
  throw EReadError(Charger(RS_ErreurLectureFlux));
}

// With numbers 12 and 15, a message M becomes "M (12 et 15)". These are the record numbers given
// at construction, not Idents.
UString AvecNumeros(const UString& AMessage, uint32_t AP1, uint32_t AP2) {
  return AMessage + Format(u" (%u et %u)", {AP1, AP2});
}

// A null table and a table without persistence both give the empty name, which TableDuContexte
// reads back as no table.
UString NomStocke(TXiClientServeur_* ATable) {
  IPersistanceXi* p = ATable ? ATable->GetPersistance() : nullptr;
  return p ? p->GetNomPersistance() : UString();
}

// The table stored under ANom in the reader's serialisation context; nil
// for an empty name; an unknown name, or a table of another class, is a read
// error.
template <class X>
X* TableDuContexte(IFormatter* AFormatter, const UString& ANom) {
  if (ANom.empty()) return nullptr;
  // Names can only be resolved through the formatter's context, so a context without
  // IContexteSerialisation counts as a read error once the name is not empty.
  const auto LContexte = Supports<IContexteSerialisation>(AFormatter->GetContexte());
  if (!LContexte) ErreurLecture();
  TObjetInterfacable* LObjet = nullptr;
  try {
    // The lookup reports an unknown name with EListError. It is converted here so that callers see
    // the same EReadError as for a truncated stream.
    LObjet = LContexte->GetObjet(ANom);
  } catch (const EListError&) {
    ErreurLecture();
  }
  // Two checks in a row: the object found must be a TNetXi, and the table it holds must be an X. A
  // failed cast gives null, and so does a storage without a table, so the single test below covers
  // all these cases.
  auto* LStockage = dynamic_cast<TNetXi*>(LObjet);
  X* t = LStockage ? dynamic_cast<X*>(LStockage->GetTable()) : nullptr;
  if (!t) ErreurLecture();
  return t;
}

// Ident 0 stands for an article gone before the writing; any other Ident
// the table lacks raises EExceptionArticleInexistant.
uint32_t NumeroDeIdent(TXiClientServeur_* ATable, uint32_t AIdent) {
  // Tested before the table, because a list or pair written without a table consists of zeros and
  // must still be readable. A non-zero Ident with no table to search is a read error.
  if (AIdent == 0) return 0;
  if (!ATable) ErreurLecture();
  return ATable->GetNumeroParIdentExistant(AIdent);
}

// Layout: table name, count, then one Ident for each entry. Without a table the entries are still
// written, as 0, so that the count matches what follows and the reader stays aligned.
void EcrireListe(IFormatter* AFormatter, TXiClientServeur_* ATable,
                 const std::vector<uint32_t>& AListe) {
  AFormatter->EcrireString(NomStocke(ATable));
  AFormatter->EcrireInteger(static_cast<int32_t>(AListe.size()));
  for (uint32_t n : AListe) AFormatter->EcrireCardinal(ATable ? ATable->GetIdent(n) : 0);
}

// Reads what EcrireListe wrote, in the same order; the table comes first because the Idents are
// resolved through it. ATable and AListe are filled as reading goes on, so an exception midway
// leaves them partly updated.
template <class X>
void LireListe(IFormatter* AFormatter, X*& ATable, std::vector<uint32_t>& AListe) {
  UString LNom;
  if (AFormatter->LireString(LNom) < 0) ErreurLecture();
  ATable = TableDuContexte<X>(AFormatter, LNom);
  int32_t LNombre = 0;
  // The negative count is refused here because the cast to size_t below would turn it into a huge
  // reservation. The next test bounds it from above: with 11 bytes left, 11 / 4 gives 2, so a
  // count of 3 is refused. That bound is skipped when the formatter has no stream.
  if (AFormatter->LireInteger(LNombre) < 0 || LNombre < 0) ErreurLecture();
  // A count from outside: its 4 bytes an Ident must be there before
  // anything is reserved.
  if (TStream* f = AFormatter->GetFlux(); f && LNombre > f->Restant() / 4) ErreurLecture();
  AListe.clear();
  AListe.reserve(static_cast<size_t>(LNombre));
  for (int32_t k = 0; k < LNombre; ++k) {
    uint32_t LIdent = 0;
    if (AFormatter->LireCardinal(LIdent) < 0) ErreurLecture();
    // An Ident of 0 is kept as number 0 rather than dropped, so the list has as many entries as
    // were written.
    AListe.push_back(NumeroDeIdent(ATable, LIdent));
  }
}

// The cause bit of each kind (0x0400: none of its own).
constexpr std::array<std::pair<TypeGenreErreurLienParties, uint16_t>, 8> KCauses{{
    {TypeGenreErreurLienParties::MemePartie, 0x0001},
    {TypeGenreErreurLienParties::PasMemeClasse, 0x0002},
    {TypeGenreErreurLienParties::GroupeCommun, KCauseLienGroupeCommun},
    {TypeGenreErreurLienParties::GAEV, 0x0008},
    {TypeGenreErreurLienParties::CoursNormauxCommuns, KCauseLienCoursCommuns},
    {TypeGenreErreurLienParties::CoursNormauxSimultanes, KCauseLienCoursSimultanes},
    {TypeGenreErreurLienParties::CoursSubstitutsCommuns, KCauseLienSubstituts},
    {TypeGenreErreurLienParties::CoursSubstitutsSimultanes, KCauseLienSubstituts},
}};

}  // namespace

// Any exception is accepted: one from outside the EErreurLienParties family gives KCauseLienAutre,
// as does a kind missing from KCauses. The two substitute-course kinds share KCauseLienSubstituts,
// so the bit alone does not tell them apart.
uint16_t CausesRefusLienParties(const Exception& AException) {
  const auto* e = dynamic_cast<const EErreurLienParties*>(&AException);
  if (!e) return KCauseLienAutre;
  const TypeGenreErreurLienParties g = e->Genre();
  for (const auto& [LGenre, LBit] : KCauses)
    if (LGenre == g) return LBit;
  return KCauseLienAutre;
}

// Only the table pointer is kept, and Serialiser reads through it later. The table must therefore
// still exist when the exception is written.
EErreurLienParties::EErreurLienParties(TXiPartieDeClasse* ATable, uint32_t ANumeroPartie1,
                                       uint32_t ANumeroPartie2, const UString& AMessage)
    : EExceptionSerialisable(AvecNumeros(AMessage, ANumeroPartie1, ANumeroPartie2)),
      FTablePartie(ATable),
      FPartie1(ANumeroPartie1),
      FPartie2(ANumeroPartie2) {}

// Derived classes call this first and then add their own fields. Idents are written instead of
// numbers because the reader finds its own numbers from them.
void EErreurLienParties::Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  EExceptionSerialisable::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireString(NomStocke(FTablePartie));
  AFormatter->EcrireCardinal(FTablePartie ? FTablePartie->GetIdent(FPartie1) : 0);
  AFormatter->EcrireCardinal(FTablePartie ? FTablePartie->GetIdent(FPartie2) : 0);
}

// Both Idents are read before either is resolved. An Ident that the reader's table lacks raises
// EExceptionArticleInexistant, not EReadError, so a caller has to expect both.
void EErreurLienParties::Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  EExceptionSerialisable::Deserialiser(AFormatter, AFormat);
  UString LNom;
  if (AFormatter->LireString(LNom) < 0) ErreurLecture();
  FTablePartie = TableDuContexte<TXiPartieDeClasse>(AFormatter, LNom);
  uint32_t LIdent1 = 0, LIdent2 = 0;
  if (AFormatter->LireCardinal(LIdent1) < 0 || AFormatter->LireCardinal(LIdent2) < 0)
    ErreurLecture();
  FPartie1 = NumeroDeIdent(FTablePartie, LIdent1);
  FPartie2 = NumeroDeIdent(FTablePartie, LIdent2);
}

// For the kinds that add nothing but their text: the message is loaded when the exception is
// constructed, and the stored form is that of the base.
#define TS_DEFINIR_ERREUR_LIEN_PARTIES(ENom, AMessage)                                    \
  ENom::ENom(TXiPartieDeClasse* ATable, uint32_t ANumeroPartie1, uint32_t ANumeroPartie2) \
      : EErreurLienParties(ATable, ANumeroPartie1, ANumeroPartie2, Charger(AMessage)) {}

TS_DEFINIR_ERREUR_LIEN_PARTIES(EErreurLienPartiespasMemeClasse, RS_LienPartiesPasMemeClasse)
TS_DEFINIR_ERREUR_LIEN_PARTIES(EErreurLienPartiesGAEV, RS_LienPartiesGAEV)
TS_DEFINIR_ERREUR_LIEN_PARTIES(EErreurSuppressionLienPartiesGAEV, RS_SuppressionLienPartiesGAEV)
TS_DEFINIR_ERREUR_LIEN_PARTIES(EErreurLienPartiesObligatoireSansGAEV,
                               RS_LienPartiesObligatoireSansGAEV)
TS_DEFINIR_ERREUR_LIEN_PARTIES(EErreurLienPartiesInexistants, RS_LienPartiesInexistants)
TS_DEFINIR_ERREUR_LIEN_PARTIES(EErreurLienPartiesAsymetrique, RS_LienPartiesAsymetrique)
TS_DEFINIR_ERREUR_LIEN_PARTIES(EErreurLienPartiesTropLiens, RS_LienPartiesTropLiens)

EErreurLienPartiesMemePartie::EErreurLienPartiesMemePartie(TXiPartieDeClasse* ATable,
                                                           uint32_t ANumeroPartie)
    : EErreurLienParties(ATable, ANumeroPartie, ANumeroPartie, Charger(RS_LienPartiesMemePartie)) {}

// Only one part is concerned, so the second number is 0 and the message ends, for part 12, in "(12
// et 0)".
EErreurLienDefautPartie::EErreurLienDefautPartie(TXiPartieDeClasse* ATable, uint32_t ANumeroPartie)
    : EErreurLienParties(ATable, ANumeroPartie, 0, Charger(RS_LienDefautPartie)) {}

// The group numbers are copied from the span, so the caller's array may disappear while the
// exception is in flight.
EErreurLienPartiesGroupeCommun::EErreurLienPartiesGroupeCommun(TXiPartieDeClasse* ATable,
                                                               uint32_t ANumeroPartie1,
                                                               uint32_t ANumeroPartie2,
                                                               TXiGroupe* ATableGroupe,
                                                               std::span<const uint32_t> AGroupes)
    : EErreurLienParties(ATable, ANumeroPartie1, ANumeroPartie2,
                         Charger(RS_LienPartiesGroupeCommun)),
      FTableGroupe(ATableGroupe),
      FGroupesGenants(AGroupes.begin(), AGroupes.end()) {}

void EErreurLienPartiesGroupeCommun::Serialiser(IFormatter* AFormatter,
                                                TCustomFormatSerialisation* AFormat) {
  EErreurLienParties::Serialiser(AFormatter, AFormat);
  EcrireListe(AFormatter, FTableGroupe, FGroupesGenants);
}

// The base part must be read first, since the group list follows it in the stream.
void EErreurLienPartiesGroupeCommun::Deserialiser(IFormatter* AFormatter,
                                                  TCustomFormatSerialisation* AFormat) {
  EErreurLienParties::Deserialiser(AFormatter, AFormat);
  LireListe(AFormatter, FTableGroupe, FGroupesGenants);
}

// Common base of the four course conflicts, which differ in their message. It owns a copy of the
// course numbers and stores them for all four.
EErreurLienPartiesCours::EErreurLienPartiesCours(TXiPartieDeClasse* ATable, uint32_t ANumeroPartie1,
                                                 uint32_t ANumeroPartie2, TXiCours* ATableCours,
                                                 std::span<const uint32_t> ACours,
                                                 const UString& AMessage)
    : EErreurLienParties(ATable, ANumeroPartie1, ANumeroPartie2, AMessage),
      FTableCours(ATableCours),
      FCoursGenants(ACours.begin(), ACours.end()) {}

void EErreurLienPartiesCours::Serialiser(IFormatter* AFormatter,
                                         TCustomFormatSerialisation* AFormat) {
  EErreurLienParties::Serialiser(AFormatter, AFormat);
  EcrireListe(AFormatter, FTableCours, FCoursGenants);
}

void EErreurLienPartiesCours::Deserialiser(IFormatter* AFormatter,
                                           TCustomFormatSerialisation* AFormat) {
  EErreurLienParties::Deserialiser(AFormatter, AFormat);
  LireListe(AFormatter, FTableCours, FCoursGenants);
}

// A kind added here also needs its entry in KCauses, otherwise CausesRefusLienParties answers
// KCauseLienAutre for it.
#define TS_DEFINIR_ERREUR_LIEN_PARTIES_COURS(ENom, AMessage)                                 \
  ENom::ENom(TXiPartieDeClasse* ATable, uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,    \
             TXiCours* ATableCours, std::span<const uint32_t> ACours)                        \
      : EErreurLienPartiesCours(ATable, ANumeroPartie1, ANumeroPartie2, ATableCours, ACours, \
                                Charger(AMessage)) {}

TS_DEFINIR_ERREUR_LIEN_PARTIES_COURS(EErreurLienPartiesCoursNormauxCommuns,
                                     RS_LienPartiesCoursNormauxCommuns)
TS_DEFINIR_ERREUR_LIEN_PARTIES_COURS(EErreurLienPartiesCoursNormauxSimultanes,
                                     RS_LienPartiesCoursNormauxSimultanes)
TS_DEFINIR_ERREUR_LIEN_PARTIES_COURS(EErreurLienPartiesCoursSubstitutsCommuns,
                                     RS_LienPartiesCoursSubstitutsCommuns)
TS_DEFINIR_ERREUR_LIEN_PARTIES_COURS(EErreurLienPartiesCoursSubstitutsSimultanes,
                                     RS_LienPartiesCoursSubstitutsSimultanes)

TS_DECLARER_CLASSE_SERIALISABLE(EErreurLienParties);
// Every exception class implemented above has its own line in this list, including
// EErreurLienPartiesCours, which serves as a base for others.
TS_DECLARER_CLASSE_SERIALISABLE(EErreurLienPartiesMemePartie);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurLienPartiespasMemeClasse);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurLienPartiesGAEV);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurLienPartiesGroupeCommun);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurLienPartiesCours);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurLienPartiesCoursNormauxCommuns);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurLienPartiesCoursNormauxSimultanes);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurLienPartiesCoursSubstitutsCommuns);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurLienPartiesCoursSubstitutsSimultanes);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurSuppressionLienPartiesGAEV);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurLienPartiesObligatoireSansGAEV);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurLienPartiesInexistants);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurLienPartiesAsymetrique);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurLienPartiesTropLiens);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurLienDefautPartie);

}  // namespace tessaron
