// The console's settings of the automatic work on the loaded base.
#include "server/ServiceASParametresTacheAuto.h"

#include <algorithm>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/ServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/settings/I_TachesAutoBase.h"
#include "school/interfaces/structure/AccesseursServicesSco.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresTachesAuto.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Site.h"
#include "server/ServicesAdministrationServeur.h"
#include "service/application/TachePlanifiee.h"

namespace tessaron {

// The server's copies of the export records.
constexpr bool KCopieServeurTachesAuto = true;

// Converts the base's record into the one sent to the console, field by field.
// LectureAutoKiVDepuisAS is its mirror: a field added to one must be added to the other, or a
// console that reads the settings and sends them back would reset that field to its default.
TypeParametresLectureAutoKiVAS LectureAutoKiVVersAS(const TypeParametresLectureAutoKiV& p) {
  TypeParametresLectureAutoKiVAS r;
  r.FrequenceDActivation = p.FrequenceDActivation;
  r.HeureImport = p.HeureImport;
  r.IntervalleDImport = p.IntervalleDImport;
  r.RepertoireDeLecture = p.RepertoireDeLecture;
  r.DateGenerationKiV.assign(p.DateGenerationKiV.begin(), p.DateGenerationKiV.end());
  r.MessagesDAlerte = p.MessagesDAlerte;
  r.DateTimeProchainImportAutoKiV = p.DateTimeProchainImportAutoKiV;
  r.ImportAutomatiqueDe = p.ImportAutomatiqueDe;
  r.IgnorerGAEV = p.IgnorerGAEV;
  r.ForcerAffectationRessources = p.ForcerAffectationRessources;
  r.MisEnPause = p.MisEnPause;
  return r;
}

TypeParametresLectureAutoKiV LectureAutoKiVDepuisAS(const TypeParametresLectureAutoKiVAS& p) {
  TypeParametresLectureAutoKiV r;
  r.FrequenceDActivation = p.FrequenceDActivation;
  r.HeureImport = p.HeureImport;
  r.IntervalleDImport = p.IntervalleDImport;
  r.RepertoireDeLecture = p.RepertoireDeLecture;
  // The console's list can have any length, while the record has a set number of dates, so the
  // shorter length bounds the copy. If 5 dates arrive for 12 places, 5 are copied and 7 keep their
  // default; surplus dates are dropped.
  std::copy_n(p.DateGenerationKiV.begin(),
              std::min(p.DateGenerationKiV.size(), r.DateGenerationKiV.size()),
              r.DateGenerationKiV.begin());
  r.MessagesDAlerte = p.MessagesDAlerte;
  r.DateTimeProchainImportAutoKiV = p.DateTimeProchainImportAutoKiV;
  r.ImportAutomatiqueDe = p.ImportAutomatiqueDe;
  r.IgnorerGAEV = p.IgnorerGAEV;
  r.ForcerAffectationRessources = p.ForcerAffectationRessources;
  r.MisEnPause = p.MisEnPause;
  return r;
}

// Both parts are trimmed. " Lycée A " with "0000000X" gives "Lycée A - 0000000X", and a blank RNE
// gives "Lycée A" without the dash. A blank name does not suppress the dash.
UString NomEtRNEEtablissement(const UString& ANom, const UString& ARNE) {
  UString r(Rogner(ANom));
  const UStringView LRNE = Rogner(ARNE);
  if (!LRNE.empty()) r += u" - " + UString(LRNE);
  return r;
}

// Reads and changes the automatic import and export settings of the loaded base. Every request
// fetches that base again and keeps no pointer to it. Without one, the readers answer with default
// values and the export setters do nothing, while changing the import settings raises and changing
// an establishment returns false.
class TServiceASParametresTacheAuto : public TServiceInvocable,
                                      public virtual IServiceASParametresTacheAuto {
 public:
  TS_CLASSE(TServiceASParametresTacheAuto, TServiceInvocable)
  TS_INTERFACES(IServiceASParametresTacheAuto)
  using TServiceInvocable::TServiceInvocable;

  TypeInfosBasePourExportAuto LireInfosBasePourExportAuto() override {
    TypeInfosBasePourExportAuto r;
    TBaseXiSco* b = BaseScoChargeeEnService();
    if (!b) return r;
    // This number belongs to the base's own establishment table. It has to be translated by
    // GetNumeroEtablissement before the general table, which holds the RNE, can be searched; if no
    // row is found, the RNE keeps its default.
    r.NumeroEtablissementPrincipal = b->XiEtablissementBase()->GetNumeroEtablissementPrincipal();
    if (const TypeEtablissement* e = b->XiEtablissement()->TrouverArticle(
            b->XiEtablissementBase()->GetNumeroEtablissement(r.NumeroEtablissementPrincipal)))
      r.RNEEtablissementPrincipal = e->NumeroRNE;
    // A single site does not count as site management; the answer becomes true from the second
    // one.
    r.AvecGestionSite = b->XiSite()->NbArticles() > 1;
    r.AvecGestionEleves = true;
    return r;
  }
  // Reads the server's copy of the record. ModifierExportationMalVero passes the same constant, so
  // that what the console writes is what it reads back; the SocleEnt pair works the same way.
  TypeExportAutoMalVero LireExportationMalVero() override {
    TBaseXiSco* b = BaseScoChargeeEnService();
    return b ? b->ParametresTachesAuto()->GetParametresExportAutoMalVero(KCopieServeurTachesAuto)
             : TypeExportAutoMalVero{};
  }
  TypeExportAutoSocleEnt LireExportationSocleEnt() override {
    TBaseXiSco* b = BaseScoChargeeEnService();
    return b ? b->ParametresTachesAuto()->GetParametresExportAutoSocleEnt(KCopieServeurTachesAuto)
             : TypeExportAutoSocleEnt{};
  }
  // This record is fetched without a copy selector, unlike the two exports above.
  TypeInfoExportCasIdProduit LireInfoExportCasIdProduit() override {
    TBaseXiSco* b = BaseScoChargeeEnService();
    return b ? b->ParametresTachesAuto()->GetInfoExportCasIdProduit()
             : TypeInfoExportCasIdProduit{};
  }
  // AType selects which of the iCal exports is read; ModifierParametresExportAutoICAL must be
  // given the same value to change that one.
  TypeParametresExportAutoICal LireParametresExportAutoICAL(
      const TypeExportAutoICal& AType) override {
    TBaseXiSco* b = BaseScoChargeeEnService();
    return b ? b->ParametresTachesAuto()->GetParametresExportAutoICal(AType)
             : TypeParametresExportAutoICal{};
  }
  // A change sent while no base is loaded is dropped without an exception, here and in the other
  // three export setters.
  void ModifierExportationMalVero(const TypeExportAutoMalVero& AInfo) override {
    if (TBaseXiSco* b = BaseScoChargeeEnService())
      b->ParametresTachesAuto()->SetParametresExportAutoMalVero(KCopieServeurTachesAuto, AInfo);
  }
  void ModifierExportationSocleEnt(const TypeExportAutoSocleEnt& AInfo) override {
    if (TBaseXiSco* b = BaseScoChargeeEnService())
      b->ParametresTachesAuto()->SetParametresExportAutoSocleEnt(KCopieServeurTachesAuto, AInfo);
  }
  void ModifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AInfo) override {
    if (TBaseXiSco* b = BaseScoChargeeEnService())
      b->ParametresTachesAuto()->SetInfoExportCasIdProduit(AInfo);
  }
  void ModifierParametresExportAutoICAL(const TypeExportAutoICal& AType,
                                        const TypeParametresExportAutoICal& AInfo) override {
    if (TBaseXiSco* b = BaseScoChargeeEnService())
      b->ParametresTachesAuto()->SetParametresExportAutoICal(AType, AInfo);
  }
  void GetParametresLectureAutoKiv(TypeParametresLectureAutoKiVAS& AParametres,
                                   bool& ANecessiteConfirmationActivation) override {
    // Default settings are put in place first, so that the early return below leaves nothing of
    // the caller's previous values in AParametres.
    AParametres = LectureAutoKiVVersAS(TypeParametresLectureAutoKiV{});
    TBaseXiSco* b = BaseScoChargeeEnService();
    if (!b) return;
    TypeParametresLectureAutoKiV p;
    // The import configuration is looked up only once a base is known, so a missing configuration
    // does not raise when no base is loaded.
    ConfigurationLectureAuto()->GetParametres(b, p, ANecessiteConfirmationActivation);
    AParametres = LectureAutoKiVVersAS(p);
  }
  // Raises without a loaded base, because the method returns nothing that could tell the console
  // that its settings were not kept. The record is converted back to the base's form before it is
  // handed on.
  void ModifierParametresLectureAutoKiv(const TypeParametresLectureAutoKiVAS& AParametres,
                                        const TypeImportAutomatique& ALogicielEmetteur) override {
    TBaseXiSco* b = BaseScoChargeeEnService();
    if (!b) throw Exception(Charger(RS_BaseNonChargeeTachesAuto));
    ConfigurationLectureAuto()->ModifierParametres(b, LectureAutoKiVDepuisAS(AParametres),
                                                   ALogicielEmetteur);
  }
  // These are row numbers of the base's establishment table, the ones that
  // LireInfosEtablissementBaseNumero and ModifierEtablissementBaseNumero expect.
  std::vector<uint32_t> LireListeNumeroEtablissementsBase() override {
    TBaseXiSco* b = BaseScoChargeeEnService();
    return b ? b->XiEtablissementBase()->GetNumerosArticles() : std::vector<uint32_t>{};
  }
  TypeInfoEtablissementPourExportAuto LireInfosEtablissementBaseNumero(uint32_t ANumero) override {
    TypeInfoEtablissementPourExportAuto r;
    // The number is echoed before any search, so an unknown establishment comes back as its number
    // with default values elsewhere.
    r.Numero = ANumero;
    TBaseXiSco* b = BaseScoChargeeEnService();
    if (!b) return r;
    // The base's row holds the export settings and the general row holds the name and RNE, so both
    // are needed. A non-nil e implies a non-nil eb, which is why the test on e alone covers the
    // reads below.
    const TypeEtablissementBase* eb = b->XiEtablissementBase()->TrouverArticle(ANumero);
    const TypeEtablissement* e =
        eb ? b->XiEtablissement()->TrouverArticle(eb->NumeroEtablissement) : nullptr;
    if (!e) return r;
    r.NomEtRNE = NomEtRNEEtablissement(e->Nom, e->NumeroRNE);
    r.Hebergement = eb->NumeroHebergement;
    r.PathExport = eb->CheminExportationMalvero;
    r.SocleENT = eb->ExportationSocleENT;
    return r;
  }
  // False means that no base is loaded or the number is unknown; true is also the answer when
  // there was nothing to change. The row is chosen by ANumero, and the Numero and NomEtRNE inside
  // AInfo are ignored.
  bool ModifierEtablissementBaseNumero(uint32_t ANumero,
                                       const TypeInfoEtablissementPourExportAuto& AInfo) override {
    TBaseXiSco* b = BaseScoChargeeEnService();
    const TypeEtablissementBase* eb =
        b ? b->XiEtablissementBase()->TrouverArticle(ANumero) : nullptr;
    if (!eb) return false;
    // Copies: a call may change the record read.
    const UString LHebergement = eb->NumeroHebergement, LChemin = eb->CheminExportationMalvero;
    const TypeExportationSocleEnt LSocle = eb->ExportationSocleENT;
    // Identical settings end here, before the modification service is even requested.
    if (AInfo.Hebergement == LHebergement && AInfo.PathExport == LChemin &&
        AInfo.SocleENT == LSocle)
      return true;
    IPtr<IServiceEtablissementBase> s = GetServiceEtablissementBase(b);
    // Each differing field is changed by its own call, compared with the copies taken above. If
    // only the path differs, a single call is made. The calls are separate, so an exception in a
    // later one comes after the earlier ones have been carried out.
    if (AInfo.Hebergement != LHebergement) s->ModifierNumeroHebergement(ANumero, AInfo.Hebergement);
    if (AInfo.PathExport != LChemin) s->ModifierCheminExportMalVero(ANumero, AInfo.PathExport);
    if (!(AInfo.SocleENT == LSocle)) s->ModifierExportationSocleEnt(ANumero, AInfo.SocleENT);
    return true;
  }
  // Without a base the answer is empty and the export extension is not looked up; with a base, a
  // missing extension raises.
  UString VerifierExportationPourEtablissements(
      const TypeSocleEntPartenaire& ASocleENT, std::span<const uint32_t> AEtablissements) override {
    TBaseXiSco* b = BaseScoChargeeEnService();
    if (!b) return {};
    IPtr<IExportENTPossible> e = GetExtensionTypee<IExportENTPossible>();
    if (!e) throw Exception(Charger(RS_ExportENTIndisponible));
    return e->ExportENTPossible(b, ASocleENT, AEtablissements);
  }
  // Both texts are cleared first, so the console can tell the two refusals apart: empty texts when
  // no base is loaded, a title and message when the year's last date has been reached.
  bool ActivationExportPossible(UString& ATitre, UString& AMessage) override {
    ATitre.clear();
    AMessage.clear();
    TBaseXiSco* b = BaseScoChargeeEnService();
    if (!b) return false;
    // The limit itself is already refused: with a last date of value 45000, a current value of
    // 44999 passes and 45000 does not.
    if (MaintenantTachesPlanifiees().Valeur >= b->ParametresAnnee()->GetDerniereDate().Valeur) {
      ATitre = Charger(RS_TitreActivationExportImpossible);
      AMessage = Charger(RS_MessageActivationExportImpossible);
      return false;
    }
    return true;
  }

 protected:
  // A single generic proxy covers the whole interface and is offered to clients of type
  // KTypeDeClientNotification.
  void DeclarerProxies() override {
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceASParametresTacheAuto>(), false, KTypeDeClientNotification));
  }

 private:
  // Raises instead of returning nil, so its callers use the result without testing it.
  static IPtr<IConfigurationLectureAutoKiV> ConfigurationLectureAuto() {
    IPtr<IConfigurationLectureAutoKiV> c = GetExtensionTypee<IConfigurationLectureAutoKiV>();
    if (!c) throw Exception(Charger(RS_LectureAutoIndisponible));
    return c;
  }
};

IPtr<IServiceASParametresTacheAuto> CreerServiceASParametresTacheAuto(
    TListeProxiesServicesInvocables* AListe) {
  return Nouveau<TServiceASParametresTacheAuto>(AListe);
}

}  // namespace tessaron
