// The scheduled-task settings. Each record has one table of its fields
// (short code, kind, largest value, read and write), which drives the
// difference recorded by a setter, the replay, the checks and the snapshot.
#include "school/model/settings/ParametresTachesAuto.h"

#include <cmath>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/MethodesValeurs.h"
#include "foundation/systeme/CvPath.h"

namespace tessaron {

// Keeps five kinds of scheduled-task record and moves their changes between memory, the recorded
// changes and the rollback body. A setter checks the whole record, lists the fields that differ,
// calls DebuterModification, stores the record and then records the list; the setters of the two
// product exports and of the iCalendar exports also notify. RestaurerParametre overlays recorded
// codes on a copy of the stored record and, except for the product identifiers, passes it to that
// setter. Rollback carries values without codes, so writer and reader both follow table order.
// Reading fills local copies first, and the members are assigned last.
TS_RESOURCESTRING(RS_VerifierDestinataireIdProduit,
                  u"Vous devez spécifier par qui les données exportées peuvent être déchiffrées.");
TS_RESOURCESTRING(RS_VerifierNumeroEtablissementIdProduit,
                  u"Le numéro de l'établissement ne doit pas être vide.");
TS_RESOURCESTRING(
    RS_VerifierUrlIdProduit,
    u"L'URL de destination ne doit pas être vide si l'export automatique est activé.");
TS_RESOURCESTRING(RS_ValeurTacheAutoHorsLimites, u"Paramètre %s : valeur hors limites");
TS_RESOURCESTRING(RS_TypeExportICalHorsLimites, u"Export iCalendar %d hors limites");

namespace {

// Kinds of a field: its recorded value and its form in the snapshot.
enum class TypeGenreChampTache : uint8_t { Booleen, Cardinal, Duree, DateTime, String };
using GT = TypeGenreChampTache;

// One row of a record's field table. Lire and Ecrire are plain function pointers, so a lambda in a
// row has to be captureless to convert to one.
template <class R>
struct TypeChampTache {
  // The key under which a change is recorded and found again at replay; after a renaming, earlier
  // records would silently lose that field.
  const char16_t* Code;
  // Chooses the check, the recorded parameter type and the serialiser. Duree and DateTime both
  // travel as double, so the variant alone could not tell them apart.
  GT Genre;
  uint32_t Max;  // Cardinal: the largest allowed value
  // Has to return the alternative that Genre implies: bool, uint32_t, double or UString. The
  // helpers read it with std::get, which throws on any other.
  TypeValeurParametre (*Lire)(const R&);
  void (*Ecrire)(R&, const TypeValeurParametre&);
};

uint32_t CardinalTache(const TypeValeurParametre& v) {
  return std::get<uint32_t>(v);
}
bool BooleenTache(const TypeValeurParametre& v) {
  return std::get<bool>(v);
}
double ReelTache(const TypeValeurParametre& v) {
  return std::get<double>(v);
}

// Largest uint32_t, so the test against Max holds for any Cardinal.
constexpr uint32_t CSansMaxTache = 0xFFFFFFFFu;

// Fields shared by the two product exports (the workspace record has no
// Export2012).
#define TS_CHAMPS_EXPORT_AUTO(R)                                                                \
  {u"AC", GT::Booleen, 0, [](const R& r) -> TypeValeurParametre { return r.Activer; },          \
   [](R& r, const TypeValeurParametre& v) { r.Activer = BooleenTache(v); }},                    \
      {u"MO", GT::Cardinal, CToutesModificationsExportAutoMv,                                   \
       [](const R& r) -> TypeValeurParametre { return uint32_t{r.TypeModif}; },                 \
       [](R& r, const TypeValeurParametre& v) {                                                 \
         r.TypeModif = static_cast<uint8_t>(CardinalTache(v));                                  \
       }},                                                                                      \
      {u"ON", GT::Booleen, 0, [](const R& r) -> TypeValeurParametre { return r.ExportOnSave; }, \
       [](R& r, const TypeValeurParametre& v) { r.ExportOnSave = BooleenTache(v); }},           \
      {u"TE", GT::Booleen, 0,                                                                   \
       [](const R& r) -> TypeValeurParametre { return r.ExportPourTousEtabs; },                 \
       [](R& r, const TypeValeurParametre& v) { r.ExportPourTousEtabs = BooleenTache(v); }},    \
      {u"HE", GT::Cardinal, CSansMaxTache,                                                      \
       [](const R& r) -> TypeValeurParametre { return r.HeureExport; },                         \
       [](R& r, const TypeValeurParametre& v) { r.HeureExport = CardinalTache(v); }},           \
      {u"HF", GT::Booleen, 0, [](const R& r) -> TypeValeurParametre { return r.HeureFixe; },    \
       [](R& r, const TypeValeurParametre& v) { r.HeureFixe = BooleenTache(v); }},              \
  {                                                                                             \
    u"PE", GT::Duree, 0,                                                                        \
        [](const R& r) -> TypeValeurParametre { return static_cast<double>(r.PeriodeExport); }, \
        [](R& r, const TypeValeurParametre& v) { r.PeriodeExport = TypeDuree(ReelTache(v)); }   \
  }

// MO is a set of four bits with 0x0F as its maximum: a setter accepts 15 and raises on 16. EX
// comes after the shared rows, which puts it last in each rollback record of this type.
const TypeChampTache<TypeExportAutoMalVero> CChampsExportAutoMalVero[] = {
    TS_CHAMPS_EXPORT_AUTO(TypeExportAutoMalVero),
    {u"EX", GT::Booleen, 0,
     [](const TypeExportAutoMalVero& r) -> TypeValeurParametre { return r.Export2012; },
     [](TypeExportAutoMalVero& r, const TypeValeurParametre& v) {
       r.Export2012 = BooleenTache(v);
     }},
};

const TypeChampTache<TypeExportAutoSocleEnt> CChampsExportAutoSocleEnt[] = {
    TS_CHAMPS_EXPORT_AUTO(TypeExportAutoSocleEnt),
};

#undef TS_CHAMPS_EXPORT_AUTO

using RL = TypeParametresLectureAutoKiV;

// The index is a template argument because a function pointer cannot carry one at run time; each K
// yields its own pair of functions.
template <size_t K>
TypeValeurParametre LireDateGenerationKiV(const RL& r) {
  return r.DateGenerationKiV[K];
}
template <size_t K>
void EcrireDateGenerationKiV(RL& r, const TypeValeurParametre& v) {
  r.DateGenerationKiV[K] = ReelTache(v);
}
// #K turns the index into text that joins the literal, so K = 3 gives the code DAT3 and the
// accessors of element 3. The rows below run from 0 to 8, which covers the nine elements of the
// array.
#define TS_CHAMP_DATE_KIV(K) \
  { u"DAT" #K, GT::DateTime, 0, &LireDateGenerationKiV<K>, &EcrireDateGenerationKiV<K> }

// The enumerations use their last value as maximum, so FQA allows 0 to 3 and IMP 0 or 1; a value
// added at the end of either has to become the new maximum here. ALT allows its thirteen bits, up
// to 0x1FFF.
const TypeChampTache<RL> CChampsLectureAutoKiV[] = {
    {u"FQA", GT::Cardinal, static_cast<uint32_t>(TypeFrequenceDActivation::FA_Permanente),
     [](const RL& r) -> TypeValeurParametre {
       return static_cast<uint32_t>(r.FrequenceDActivation);
     },
     [](RL& r, const TypeValeurParametre& v) {
       r.FrequenceDActivation = static_cast<TypeFrequenceDActivation>(CardinalTache(v));
     }},
    {u"HIM", GT::DateTime, 0, [](const RL& r) -> TypeValeurParametre { return r.HeureImport; },
     [](RL& r, const TypeValeurParametre& v) { r.HeureImport = ReelTache(v); }},
    {u"INT", GT::Cardinal, CSansMaxTache,
     [](const RL& r) -> TypeValeurParametre { return r.IntervalleDImport; },
     [](RL& r, const TypeValeurParametre& v) { r.IntervalleDImport = CardinalTache(v); }},
    {u"REP", GT::String, 0,
     [](const RL& r) -> TypeValeurParametre { return r.RepertoireDeLecture; },
     [](RL& r, const TypeValeurParametre& v) { r.RepertoireDeLecture = std::get<UString>(v); }},
    TS_CHAMP_DATE_KIV(0),
    TS_CHAMP_DATE_KIV(1),
    TS_CHAMP_DATE_KIV(2),
    TS_CHAMP_DATE_KIV(3),
    TS_CHAMP_DATE_KIV(4),
    TS_CHAMP_DATE_KIV(5),
    TS_CHAMP_DATE_KIV(6),
    TS_CHAMP_DATE_KIV(7),
    TS_CHAMP_DATE_KIV(8),
    {u"ALT", GT::Cardinal, CTousMessagesDAlerte,
     [](const RL& r) -> TypeValeurParametre { return uint32_t{r.MessagesDAlerte}; },
     [](RL& r, const TypeValeurParametre& v) {
       r.MessagesDAlerte = static_cast<uint16_t>(CardinalTache(v));
     }},
    {u"DPI", GT::DateTime, 0,
     [](const RL& r) -> TypeValeurParametre { return r.DateTimeProchainImportAutoKiV; },
     [](RL& r, const TypeValeurParametre& v) { r.DateTimeProchainImportAutoKiV = ReelTache(v); }},
    {u"IMP", GT::Cardinal, static_cast<uint32_t>(TypeImportAutomatique::TI_QT),
     [](const RL& r) -> TypeValeurParametre {
       return static_cast<uint32_t>(r.ImportAutomatiqueDe);
     },
     [](RL& r, const TypeValeurParametre& v) {
       r.ImportAutomatiqueDe = static_cast<TypeImportAutomatique>(CardinalTache(v));
     }},
    {u"GAEV", GT::Booleen, 0, [](const RL& r) -> TypeValeurParametre { return r.IgnorerGAEV; },
     [](RL& r, const TypeValeurParametre& v) { r.IgnorerGAEV = BooleenTache(v); }},
    {u"RES", GT::Booleen, 0,
     [](const RL& r) -> TypeValeurParametre { return r.ForcerAffectationRessources; },
     [](RL& r, const TypeValeurParametre& v) { r.ForcerAffectationRessources = BooleenTache(v); }},
    {u"MEP", GT::Booleen, 0, [](const RL& r) -> TypeValeurParametre { return r.MisEnPause; },
     [](RL& r, const TypeValeurParametre& v) { r.MisEnPause = BooleenTache(v); }},
};

#undef TS_CHAMP_DATE_KIV

using RI = TypeInfoExportCasIdProduit;

const TypeChampTache<RI> CChampsInfoExportCasIdProduit[] = {
    {u"IDPR", GT::Booleen, 0,
     [](const RI& r) -> TypeValeurParametre { return r.RechercheParIdProduit; },
     [](RI& r, const TypeValeurParametre& v) { r.RechercheParIdProduit = BooleenTache(v); }},
    {u"IDPD", GT::Cardinal, static_cast<uint32_t>(TypeDestExportCasIdProduit::DEIP_Kosmos),
     [](const RI& r) -> TypeValeurParametre { return static_cast<uint32_t>(r.Destinataire); },
     [](RI& r, const TypeValeurParametre& v) {
       r.Destinataire = static_cast<TypeDestExportCasIdProduit>(CardinalTache(v));
     }},
    {u"IDPCR", GT::String, 0,
     [](const RI& r) -> TypeValeurParametre { return r.CodeRapprochement; },
     [](RI& r, const TypeValeurParametre& v) { r.CodeRapprochement = std::get<UString>(v); }},
    {u"IDPURL", GT::String, 0, [](const RI& r) -> TypeValeurParametre { return r.UrlExport; },
     [](RI& r, const TypeValeurParametre& v) { r.UrlExport = std::get<UString>(v); }},
    {u"IDPAUT", GT::Booleen, 0,
     [](const RI& r) -> TypeValeurParametre { return r.ExportAutoActif; },
     [](RI& r, const TypeValeurParametre& v) { r.ExportAutoActif = BooleenTache(v); }},
};

using RC = TypeParametresExportAutoICal;

// Recorded as the code followed by the export type's ordinal.
const TypeChampTache<RC> CChampsExportAutoICal[] = {
    {u"AC", GT::Booleen, 0, [](const RC& r) -> TypeValeurParametre { return r.Activer; },
     [](RC& r, const TypeValeurParametre& v) { r.Activer = BooleenTache(v); }},
    {u"ON", GT::Booleen, 0, [](const RC& r) -> TypeValeurParametre { return r.ExportOnSave; },
     [](RC& r, const TypeValeurParametre& v) { r.ExportOnSave = BooleenTache(v); }},
    {u"HF", GT::Booleen, 0, [](const RC& r) -> TypeValeurParametre { return r.HeureFixe; },
     [](RC& r, const TypeValeurParametre& v) { r.HeureFixe = BooleenTache(v); }},
    {u"HE", GT::Cardinal, CSansMaxTache,
     [](const RC& r) -> TypeValeurParametre { return r.HeureExport; },
     [](RC& r, const TypeValeurParametre& v) { r.HeureExport = CardinalTache(v); }},
    {u"PE", GT::Duree, 0,
     [](const RC& r) -> TypeValeurParametre { return static_cast<double>(r.PeriodeExport); },
     [](RC& r, const TypeValeurParametre& v) { r.PeriodeExport = TypeDuree(ReelTache(v)); }},
};

// Key of the Boolean that tells which of the two copies a change concerns. It is not in the field
// tables, so the setters, the replay and Codes each handle it themselves.
const UString CCodeClientServeur = u"CS";

// A negative suffix leaves the code as it is; otherwise one digit is appended, so HE with 2 gives
// HE2. Only 0 to 9 make a digit, which is enough for the five iCalendar types.
UString CodeChampTache(const char16_t* ACode, int32_t ASuffixe) {
  UString r(ACode);
  if (ASuffixe >= 0) r += static_cast<char16_t>(u'0' + ASuffixe);
  return r;
}

// Compares two durations as TypeDuree, so its equality decides whether a change is recorded, not
// that of the doubles. The other kinds use the variant's own equality.
bool EgauxChampTache(GT AGenre, const TypeValeurParametre& a, const TypeValeurParametre& b) {
  if (AGenre == GT::Duree) return TypeDuree(std::get<double>(a)) == TypeDuree(std::get<double>(b));
  return a == b;
}

// Picks the parameter class from the kind rather than from the variant, since a duration is
// recorded as a real and a date as a DateTime though both arrive as double.
IPtr<ICustomParametre> CreerParametreTache(GT AGenre, const TypeValeurParametre& v,
                                           const UString& ACle) {
  switch (AGenre) {
    case GT::Booleen:
      return CreerParametreBooleen(std::get<bool>(v), ACle);
    case GT::Cardinal:
      return CreerParametreCardinal(std::get<uint32_t>(v), ACle);
    case GT::Duree:
      return CreerParametreReal(std::get<double>(v), ACle);
    case GT::DateTime:
      return CreerParametreDateTime(TDateTime(std::get<double>(v)), ACle);
    case GT::String:
      return CreerParametreString(std::get<UString>(v), ACle);
  }
  return {};
}

// ERangeError when a field of r is out of its range or not a number.
template <class R>
void VerifierRecordTache(std::span<const TypeChampTache<R>> AChamps, const R& r, int32_t ASuffixe) {
  for (const auto& c : AChamps) {
    const TypeValeurParametre v = c.Lire(r);
    // A NaN differs even from itself, so one let through in a date would count as a change at
    // every later comparison.
    const bool LBon = c.Genre == GT::Cardinal ? CardinalTache(v) <= c.Max
                      : (c.Genre == GT::Duree || c.Genre == GT::DateTime)
                          ? !std::isnan(ReelTache(v))
                          : true;
    if (!LBon)
      throw ERangeError(Format(RS_ValeurTacheAutoHorsLimites, {CodeChampTache(c.Code, ASuffixe)}));
  }
}

// Appends the fields of ANouveau that differ from AAncien.
template <class R>
void DifferencesTache(std::span<const TypeChampTache<R>> AChamps, const R& AAncien,
                      const R& ANouveau, int32_t ASuffixe, TypeTableauParametres& AListe) {
  // The new value is what gets recorded, not the old one: if only HeureExport goes from 480 to
  // 510, the single entry HE = 510 is added.
  for (const auto& c : AChamps) {
    const TypeValeurParametre v = c.Lire(ANouveau);
    if (!EgauxChampTache(c.Genre, c.Lire(AAncien), v))
      AListe.push_back(CreerParametreTache(c.Genre, v, CodeChampTache(c.Code, ASuffixe)));
  }
}

// Overwrites the fields of r whose codes AParametres holds; raises on a
// value of the wrong kind (r is then partly written: callers work on a copy).
template <class R>
void RejouerRecordTache(std::span<const TypeChampTache<R>> AChamps, R& r,
                        const TDictionnaireParametres& AParametres, int32_t ASuffixe) {
  for (const auto& c : AChamps) {
    const UString LCle = CodeChampTache(c.Code, ASuffixe);
    // An absent code means the field did not change, so r keeps the value it came with.
    if (!AParametres.GetParametre(LCle)) continue;
    switch (c.Genre) {
      case GT::Booleen:
        c.Ecrire(r, AParametres.GetBooleen(LCle));
        break;
      case GT::Cardinal:
        c.Ecrire(r, AParametres.GetCardinal(LCle));
        break;
      case GT::Duree:
        c.Ecrire(r, AParametres.GetReal(LCle));
        break;
      case GT::DateTime:
        c.Ecrire(r, AParametres.GetDateTime(LCle).Valeur);
        break;
      case GT::String:
        c.Ecrire(r, AParametres.GetString(LCle));
        break;
    }
  }
  VerifierRecordTache(AChamps, r, ASuffixe);
}

// Writes values with no code, count or marker between them; a field is known only by its position.
// A change to a table's order or to a serialiser here has to be matched in LireRecordTache.
template <class R>
void EcrireRecordTache(std::span<const TypeChampTache<R>> AChamps, const R& r, IFormatter* f,
                       TCustomFormatSerialisation* s) {
  for (const auto& c : AChamps) {
    const TypeValeurParametre v = c.Lire(r);
    switch (c.Genre) {
      case GT::Booleen:
        TMethodesBooleen::Serialiser(std::get<bool>(v), f, s);
        break;
      case GT::Cardinal:
        TMethodesCardinal::Serialiser(std::get<uint32_t>(v), f, s);
        break;
      case GT::Duree:
        TMethodesReal::Serialiser(std::get<double>(v), f, s);
        break;
      case GT::DateTime:
        TMethodesDateTime::Serialiser(TDateTime(std::get<double>(v)), f, s);
        break;
      case GT::String:
        TMethodesString::Serialiser(std::get<UString>(v), f, s);
        break;
    }
  }
}

// Mirror of EcrireRecordTache: every field is read unconditionally, so r's earlier contents do not
// survive. It can raise with r already overwritten, which is why DeserialiserPourRollback passes
// copies.
template <class R>
void LireRecordTache(std::span<const TypeChampTache<R>> AChamps, R& r, IFormatter* f,
                     TCustomFormatSerialisation* s) {
  for (const auto& c : AChamps) {
    switch (c.Genre) {
      case GT::Booleen:
        c.Ecrire(r, TMethodesBooleen::Deserialiser(f, s));
        break;
      case GT::Cardinal:
        c.Ecrire(r, TMethodesCardinal::Deserialiser(f, s));
        break;
      case GT::Duree:
        c.Ecrire(r, TMethodesReal::Deserialiser(f, s));
        break;
      case GT::DateTime:
        c.Ecrire(r, TMethodesDateTime::Deserialiser(f, s).Valeur);
        break;
      case GT::String:
        c.Ecrire(r, TMethodesString::Deserialiser(f, s));
        break;
    }
  }
  VerifierRecordTache(AChamps, r, -1);
}

template <class R>
std::vector<UString> CodesRecordTache(std::span<const TypeChampTache<R>> AChamps,
                                      int32_t ASuffixe) {
  std::vector<UString> r;
  for (const auto& c : AChamps) r.push_back(CodeChampTache(c.Code, ASuffixe));
  return r;
}

// Returns the table as a span because the helpers deduce R from their span argument, which does
// not work from a bare array. The same holds for the four accessors that follow.
std::span<const TypeChampTache<TypeExportAutoMalVero>> ChampsMv() {
  return CChampsExportAutoMalVero;
}
std::span<const TypeChampTache<TypeExportAutoSocleEnt>> ChampsSe() {
  return CChampsExportAutoSocleEnt;
}
std::span<const TypeChampTache<RL>> ChampsKiV() {
  return CChampsLectureAutoKiV;
}
std::span<const TypeChampTache<RI>> ChampsIdp() {
  return CChampsInfoExportCasIdProduit;
}
std::span<const TypeChampTache<RC>> ChampsICal() {
  return CChampsExportAutoICal;
}

// Turns the type into an array index from 0 to 4. An enumeration variable can hold a value cast
// from a number, so 5 or more raises here instead of indexing past the array.
size_t RangExportICal(TypeExportAutoICal AType) {
  const auto n = static_cast<int32_t>(AType);
  if (n < 0 || n >= CNombreExportsAutoICal)
    throw ERangeError(Format(RS_TypeExportICalHorsLimites, {n}));
  return static_cast<size_t>(n);
}

}  // namespace

// Reports the first problem only, in the order recipient, establishment number, address. With the
// search off nothing is looked at, and the address matters only with the automatic export on.
// SetInfoExportCasIdProduit does not call this, so a caller that wants the check makes it.
UString TypeInfoExportCasIdProduit::Verifier(const UString& ACodeEtablissement) const {
  if (!RechercheParIdProduit) return {};
  if (Destinataire == TypeDestExportCasIdProduit::DEIP_Aucun)
    return Charger(RS_VerifierDestinataireIdProduit);
  if (ACodeEtablissement.empty()) return Charger(RS_VerifierNumeroEtablissementIdProduit);
  if (ExportAutoActif && UrlExport.empty()) return Charger(RS_VerifierUrlIdProduit);
  return {};
}

const TypeParametresExportAutoICal& TParametresTachesAuto::GetParametresExportAutoICal(
    TypeExportAutoICal ATypeExportICAL) const {
  return FExportAutoICal[RangExportICal(ATypeExportICAL)];
}

// Works on one of the two copies: false indexes element 0, true element 1. If only HeureExport
// goes from 480 to 510 in the client/server copy, the recorded list is CS = true, HE = 510.
void TParametresTachesAuto::SetParametresExportAutoMalVero(
    bool AClientServeur, const TypeExportAutoMalVero& AParametres) {
  VerifierRecordTache(ChampsMv(), AParametres, -1);
  auto& LStocke = FExportAutoMalVero[AClientServeur];
  // CS goes in whatever differs, because RestaurerParametre reads it to find the copy to change.
  TypeTableauParametres t{CreerParametreBooleen(AClientServeur, CCodeClientServeur)};
  DifferencesTache(ChampsMv(), LStocke, AParametres, -1, t);
  // A list with just CS means that no field differs, so nothing is stored, recorded or notified.
  if (t.size() == 1) return;
  // Called while LStocke still has its old value; the differences too had to be taken before the
  // assignment, as LStocke refers to the member itself.
  DebuterModification();
  LStocke = AParametres;
  // Inhibition skips the record only: the new value is stored and the notification sent all the
  // same.
  if (!EnregistrementInhibe()) EnregistrerModification(NoExportAutoMalVero, t);
  NotifierModification(TypeValeurParametre(AClientServeur), u"PEXPORTMv");
}

void TParametresTachesAuto::SetParametresExportAutoSocleEnt(
    bool AClientServeur, const TypeExportAutoSocleEnt& AParametres) {
  VerifierRecordTache(ChampsSe(), AParametres, -1);
  auto& LStocke = FExportAutoSocleEnt[AClientServeur];
  TypeTableauParametres t{CreerParametreBooleen(AClientServeur, CCodeClientServeur)};
  DifferencesTache(ChampsSe(), LStocke, AParametres, -1, t);
  if (t.size() == 1) return;
  DebuterModification();
  LStocke = AParametres;
  if (!EnregistrementInhibe()) EnregistrerModification(NoExportAutoSocleEnt, t);
  NotifierModification(TypeValeurParametre(AClientServeur), u"PSEEXPORT");
}

// There is a single record, so the list has no CS entry and an empty one already means unchanged.
// No notification is sent.
void TParametresTachesAuto::SetParametresLectureAutoKiV(
    const TypeParametresLectureAutoKiV& AParametres) {
  VerifierRecordTache(ChampsKiV(), AParametres, -1);
  TypeTableauParametres t;
  DifferencesTache(ChampsKiV(), FLectureAutoKiV, AParametres, -1, t);
  if (t.empty()) return;
  DebuterModification();
  FLectureAutoKiV = AParametres;
  // Recorded even while the base records nothing.
  if (Persistance()) EnregistrerModification(NoLectureAutoKiV, t);
}

void TParametresTachesAuto::SetInfoExportCasIdProduit(
    const TypeInfoExportCasIdProduit& AParametres) {
  VerifierRecordTache(ChampsIdp(), AParametres, -1);
  TypeTableauParametres t;
  DifferencesTache(ChampsIdp(), FInfoExportCasIdProduit, AParametres, -1, t);
  if (t.empty()) return;
  DebuterModification();
  FInfoExportCasIdProduit = AParametres;
  if (!EnregistrementInhibe()) EnregistrerModification(NoInfoExportCasIdProduit, t);
}

// The type is carried by the suffix of each code, not by a separate entry: turning on HeureFixe
// for type 2 records HF2 = true. The five types can thus share one parameter number.
void TParametresTachesAuto::SetParametresExportAutoICal(
    TypeExportAutoICal ATypeExportICAL,
    const TypeParametresExportAutoICal& AParametresExportAutoIcal) {
  const size_t n = RangExportICal(ATypeExportICAL);
  const auto LSuffixe = static_cast<int32_t>(n);
  VerifierRecordTache(ChampsICal(), AParametresExportAutoIcal, LSuffixe);
  TypeTableauParametres t;
  DifferencesTache(ChampsICal(), FExportAutoICal[n], AParametresExportAutoIcal, LSuffixe, t);
  if (t.empty()) return;
  DebuterModification();
  FExportAutoICal[n] = AParametresExportAutoIcal;
  if (!EnregistrementInhibe()) EnregistrerModification(NoExportAutoICal, t);
  NotifierModification(TypeValeurParametre(LSuffixe), u"PEXPICAL");
}

// Writes the members directly, with no DebuterModification, record or notification, so nothing
// done here can be replayed.
void TParametresTachesAuto::InitialiserValeursParDefaut() {
  for (auto& m : FExportAutoMalVero) {
    m = {};
    m.TypeModif = CToutesModificationsExportAutoMv;
    // 480 minutes after midnight is 08:00.
    m.HeureExport = 480;
    m.HeureFixe = true;
    m.PeriodeExport = TypeDuree(1.0);
  }
  for (auto& s : FExportAutoSocleEnt) {
    s = {};
    s.TypeModif = CToutesModificationsExportAutoMv;
    s.HeureExport = 480;
    s.HeureFixe = true;
    s.PeriodeExport = TypeDuree(1.0);
  }
  // Kept aside because the whole-record reset that follows would put it back to false.
  const bool LForcer = FLectureAutoKiV.ForcerAffectationRessources;
  FLectureAutoKiV = {};
  FLectureAutoKiV.IntervalleDImport = 2;
  if (IPersistanceParametresBase* p = Persistance())
    FLectureAutoKiV.RepertoireDeLecture = TPath::ExtractFilePath(p->CheminBase());
  FLectureAutoKiV.ForcerAffectationRessources = LForcer;
  for (auto& c : FExportAutoICal) {
    c = {};
    c.HeureFixe = true;
    c.HeureExport = 480;
    c.PeriodeExport = TypeDuree(1.0);
  }
}

// Rebuilds a full record from a partial change: the stored one is copied, the codes are laid over
// it, and the setter finds the differences again. Except for the product identifiers, which bypass
// the setter, replaying values already in place therefore does nothing.
void TParametresTachesAuto::RestaurerParametre(int32_t ANumero,
                                               const TDictionnaireParametres& AParametres) {
  switch (ANumero) {
    case NoExportAutoMalVero: {
      const bool LClientServeur = AParametres.GetBooleen(CCodeClientServeur);
      // A copy, not a reference: an error in the overlay must leave the member as it was, and the
      // setter needs the old value to compare with.
      auto r = FExportAutoMalVero[LClientServeur];
      RejouerRecordTache(ChampsMv(), r, AParametres, -1);
      SetParametresExportAutoMalVero(LClientServeur, r);
      break;
    }
    case NoExportAutoSocleEnt: {
      const bool LClientServeur = AParametres.GetBooleen(CCodeClientServeur);
      auto r = FExportAutoSocleEnt[LClientServeur];
      RejouerRecordTache(ChampsSe(), r, AParametres, -1);
      SetParametresExportAutoSocleEnt(LClientServeur, r);
      break;
    }
    case NoLectureAutoKiV: {
      auto r = FLectureAutoKiV;
      RejouerRecordTache(ChampsKiV(), r, AParametres, -1);
      SetParametresLectureAutoKiV(r);
      break;
    }
    case NoInfoExportCasIdProduit: {
      // Assigned directly: no snapshot, record or notification.
      auto r = FInfoExportCasIdProduit;
      RejouerRecordTache(ChampsIdp(), r, AParametres, -1);
      FInfoExportCasIdProduit = std::move(r);
      break;
    }
    case NoExportAutoICal: {
      // Every type read and checked before the first is changed.
      std::array<TypeParametresExportAutoICal, CNombreExportsAutoICal> LNouveaux = FExportAutoICal;
      // k is also the code suffix, so each record takes up only its own codes: HE2 changes element
      // 2 and leaves the others equal to the stored ones.
      for (int32_t k = 0; k < CNombreExportsAutoICal; ++k)
        RejouerRecordTache(ChampsICal(), LNouveaux[static_cast<size_t>(k)], AParametres, k);
      // Types without a changed value fall out at the setter's empty-list test, so a change to one
      // type yields at most one record.
      for (int32_t k = 0; k < CNombreExportsAutoICal; ++k)
        SetParametresExportAutoICal(static_cast<TypeExportAutoICal>(k),
                                    LNouveaux[static_cast<size_t>(k)]);
      break;
    }
    default:
      break;
  }
}

// Both copies of each product export come first, element 0 before element 1, then the import, the
// identifiers and the iCalendar types 0 to 4. Nothing marks the boundaries, so
// DeserialiserPourRollback has to follow the same order.
void TParametresTachesAuto::SerialiserPourRollback(IFormatter* f, TCustomFormatSerialisation* s) {
  for (const auto& m : FExportAutoMalVero) EcrireRecordTache(ChampsMv(), m, f, s);
  for (const auto& e : FExportAutoSocleEnt) EcrireRecordTache(ChampsSe(), e, f, s);
  EcrireRecordTache(ChampsKiV(), FLectureAutoKiV, f, s);
  EcrireRecordTache(ChampsIdp(), FInfoExportCasIdProduit, f, s);
  for (const auto& c : FExportAutoICal) EcrireRecordTache(ChampsICal(), c, f, s);
}

void TParametresTachesAuto::DeserialiserPourRollback(IFormatter* f, TCustomFormatSerialisation* s) {
  auto LMv = FExportAutoMalVero;
  auto LSe = FExportAutoSocleEnt;
  auto LKiV = FLectureAutoKiV;
  auto LIdp = FInfoExportCasIdProduit;
  auto LICal = FExportAutoICal;
  // An exception from any of these reads leaves the members alone, since nothing is assigned until
  // the last one has returned.
  for (auto& m : LMv) LireRecordTache(ChampsMv(), m, f, s);
  for (auto& e : LSe) LireRecordTache(ChampsSe(), e, f, s);
  LireRecordTache(ChampsKiV(), LKiV, f, s);
  LireRecordTache(ChampsIdp(), LIdp, f, s);
  for (auto& c : LICal) LireRecordTache(ChampsICal(), c, f, s);
  FExportAutoMalVero = LMv;
  FExportAutoSocleEnt = LSe;
  FLectureAutoKiV = std::move(LKiV);
  FInfoExportCasIdProduit = std::move(LIdp);
  FExportAutoICal = std::move(LICal);
}

// The lists are built once, on the first call, and live until the program exits, so the returned
// spans stay valid.
std::span<const UString> TParametresTachesAuto::Codes(int32_t ANumero) {
  static const std::vector<UString> LMv = [] {
    auto r = CodesRecordTache(ChampsMv(), -1);
    // CS is absent from the table and is added by hand, in the front place it has in the setters'
    // lists.
    r.insert(r.begin(), CCodeClientServeur);
    return r;
  }();
  static const std::vector<UString> LSe = [] {
    auto r = CodesRecordTache(ChampsSe(), -1);
    r.insert(r.begin(), CCodeClientServeur);
    return r;
  }();
  static const std::vector<UString> LKiV = CodesRecordTache(ChampsKiV(), -1);
  static const std::vector<UString> LIdp = CodesRecordTache(ChampsIdp(), -1);
  // Five types of five fields give 25 codes, grouped by type: AC0, ON0, HF0, HE0, PE0, then AC1
  // and so on.
  static const std::vector<UString> LICal = [] {
    std::vector<UString> r;
    for (int32_t k = 0; k < CNombreExportsAutoICal; ++k) {
      auto c = CodesRecordTache(ChampsICal(), k);
      r.insert(r.end(), c.begin(), c.end());
    }
    return r;
  }();
  switch (ANumero) {
    case NoExportAutoMalVero:
      return LMv;
    case NoExportAutoSocleEnt:
      return LSe;
    case NoLectureAutoKiV:
      return LKiV;
    case NoInfoExportCasIdProduit:
      return LIdp;
    case NoExportAutoICal:
      return LICal;
    default:
      return {};
  }
}

}  // namespace tessaron
