// The automatic import's settings service: each operation changes one field
// of a copy of the import record and writes the copy back whole (the set
// records the fields that differ).
#include "foundation/noyau/Exceptions.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/settings/ServiceSco_ParametresImportKiv.h"
#include "school/model/settings/ParametresTachesAuto.h"
#include "school/settings/ServicesParametres.h"

namespace tessaron {

namespace parametres_import_kiv {

using I = IServiceParametresImportKiv;
using J = TParametresTachesAuto;
using R = TReglagesParametres<I, J>;
using K = TypeParametresLectureAutoKiV;

// The row of a field: AChanger (record, the method's arguments) changes the copy.
template <class... AM, class F>
TReglageParametres Champ(UString AMethode, void (I::*AOperation)(AM...), F AChanger) {
  // AChanger is copied into the handler, which outlives this call inside the static table. The
  // method's arguments reach it as references after the record, so its parameters must follow
  // those of the operation.
  return R::Code(std::move(AMethode), AOperation,
                 [AChanger](TAppelParametres&, J& AJeu, auto&... a) {
                   // Read anew at each call, so that the whole-record write below carries back the
                   // current values of the other fields.
                   K r = AJeu.GetParametresLectureAutoKiV();
                   // An exception from AChanger leaves before the write, and only the copy is
                   // lost.
                   AChanger(r, a...);
                   AJeu.SetParametresLectureAutoKiV(r);
                 });
}

// Turns a message into its bit of the alert set: message 3 gives 8. As the bit is added by OR, a
// message already present changes nothing.
constexpr TypeEnsembleMessagesDAlerte BitAlerte(TypeMessageAlerteImportAutoKiV AMessage) {
  const auto v = static_cast<uint32_t>(AMessage);
  // Past 15 the result is 0, so the OR leaves the alerts as they were and no error is raised. A
  // negative value becomes a large unsigned one and ends here too.
  return v > 15 ? 0 : static_cast<TypeEnsembleMessagesDAlerte>(1u << v);
}

// Every row goes through Champ, its lambda touching a single field, so a new field needs only a
// new row and no write of its own.
const TDeclarationServiceParametres& Declaration() {
  static const TDeclarationServiceParametres d{
      u"TServiceParametresImportKiv",
      I::IID,
      &JeuParametres<J, &TBaseXiSco::ParametresTachesAuto>,
      {
          Champ(u"ModifierFrequenceDActivation", &I::ModifierFrequenceDActivation,
                [](K& r, TypeFrequenceDActivation v) { r.FrequenceDActivation = v; }),
          Champ(u"ModifierHeureImport", &I::ModifierHeureImport,
                [](K& r, TDateTime v) { r.HeureImport = v.Valeur; }),
          Champ(u"ModifierIntervalleDImport", &I::ModifierIntervalleDImport,
                [](K& r, uint32_t v) { r.IntervalleDImport = v; }),
          Champ(u"ModifierRepertoireDeLecture", &I::ModifierRepertoireDeLecture,
                [](K& r, const UString& v) { r.RepertoireDeLecture = v; }),
          // A position past the nine dates is refused, nothing written.
          Champ(u"ModifierDateGenerationKiV", &I::ModifierDateGenerationKiV,
                [](K& r, TDateTime v, uint32_t i) {
                  // The test follows the array's size while the message has fixed bounds, so both
                  // must change together. The position is unsigned: 8 is the last accepted, 9
                  // throws.
                  if (i >= r.DateGenerationKiV.size())
                    throw ERangeError(u"Date de génération " + U(std::to_string(i)) +
                                      u" hors des positions 0 à 8");
                  r.DateGenerationKiV[i] = v.Valeur;
                }),
          Champ(u"ModifierDateTimeProchainImportAutoKiV", &I::ModifierDateTimeProchainImportAutoKiV,
                [](K& r, TDateTime v) { r.DateTimeProchainImportAutoKiV = v.Valeur; }),
          Champ(u"AjouterMessageDAlerteImportAutoKiV", &I::AjouterMessageDAlerteImportAutoKiV,
                [](K& r, TypeMessageAlerteImportAutoKiV v) { r.MessagesDAlerte |= BitAlerte(v); }),
          Champ(u"AjouterMessagesDAlerteImportAutoKiV", &I::AjouterMessagesDAlerteImportAutoKiV,
                [](K& r, TypeEnsembleMessagesDAlerte v) { r.MessagesDAlerte |= v; }),
          Champ(u"ViderMessagesDAlerteImportAutoKiV", &I::ViderMessagesDAlerteImportAutoKiV,
                [](K& r) { r.MessagesDAlerte = 0; }),
          Champ(u"ModifierImportAutomatiqueDe", &I::ModifierImportAutomatiqueDe,
                [](K& r, TypeImportAutomatique v) { r.ImportAutomatiqueDe = v; }),
          Champ(u"ModifierIgnorerGAEV", &I::ModifierIgnorerGAEV,
                [](K& r, bool v) { r.IgnorerGAEV = v; }),
          Champ(u"ModifierForcerAffectationRessources", &I::ModifierForcerAffectationRessources,
                [](K& r, bool v) { r.ForcerAffectationRessources = v; }),
          Champ(u"ModifierMisEnPause", &I::ModifierMisEnPause,
                [](K& r, bool v) { r.MisEnPause = v; }),
      }};
  return d;
}

}  // namespace parametres_import_kiv

// Gives the table a name of its own in tessaron, outside the namespace that holds Declaration.
const TDeclarationServiceParametres& DeclarationServiceParametresImportKiv() {
  return parametres_import_kiv::Declaration();
}

TS_DECLARER_SERVICE_PARAMETRES(DeclarationServiceParametresImportKiv);

}  // namespace tessaron
