// The daily export of the hosting statistics logs.
#include "service/hosting/GestionStatistiquesHebergement.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/Format.h"
#include "foundation/systeme/TraceSimple.h"
#include "foundation/systeme/XMLUtils.h"

namespace tessaron {

namespace {

constexpr UStringView KElementStatistiques = u"GESTIONSTATISTIQUESHEBERGEMENT";

UString TexteEnfantStatistiques(const TNoeudXML& AElement, UStringView ANom) {
  UString r;
  TNoeudXML e = ChercherElementParTag(AElement, ANom);
  for (TNoeudXML n = e ? e.PremierFils() : TNoeudXML(); n; n = n.FrereSuivant())
    if (n.TypeNoeud() == TEXT_NODE || n.TypeNoeud() == CDATA_SECTION_NODE) r += n.Valeur();
  return r;
}

// Whole minutes after midnight, 0 to 1439; 0 for any other text.
int32_t MinutesStatistiques(UStringView ATexte) {
  if (ATexte.empty() || ATexte.size() > 4) return 0;
  int32_t v = 0;
  for (char16_t c : ATexte) {
    if (c < u'0' || c > u'9') return 0;
    v = v * 10 + (c - u'0');
  }
  return v < 1440 ? v : 0;
}

TS_RESOURCESTRING(RS_StatsExportActive, u"Export activé à %s");
TS_RESOURCESTRING(RS_StatsExportDesactive, u"Export stats hébergement désactivé");
TS_RESOURCESTRING(RS_StatsExecutionTache, u"Exécution de la tâche vers %s");

constexpr int32_t KNiveauTraceStatsHebergement = 1;

// "hh:nn" of a fraction of a day.
UString HeureMinutesStatistiques(double AHeure) {
  const int32_t m = int32_t(std::floor(AHeure * 1440 + 1e-9)) % 1440;
  char t[8];
  std::snprintf(t, sizeof t, "%02d:%02d", m / 60, m % 60);
  return DepuisUtf8(t);
}

}  // namespace

TTacheExportLogJournaliers::TTacheExportLogJournaliers(
    IPtr<IListeFournisseurLogStatistiques> AFournisseurs, TFonctionEnvoi AEnvoyer)
    : TCustomTachePlanifiee(false),
      FFournisseurs(std::move(AFournisseurs)),
      FEnvoyer(std::move(AEnvoyer)) {}

void TTacheExportLogJournaliers::Executer() {
  if (Destination.empty()) return;
  TTraceSimple::FormatterEtTracer(KTraceStatsHebergement, Charger(RS_StatsExecutionTache),
                                  {Destination}, KNiveauTraceStatsHebergement);
  if (FFournisseurs) FFournisseurs->TransfererLogHier(Destination);
  if (FEnvoyer) FEnvoyer(Destination);
}

TGestionStatistiquesHebergement::TGestionStatistiquesHebergement(
    IPtr<IPersistanceParametresApplicatif> AParametres,
    IPtr<IListeFournisseurLogStatistiques> AFournisseurs,
    TTacheExportLogJournaliers::TFonctionEnvoi AEnvoyerTransfert)
    : TObjetInterfacable(true),
      FParametres(std::move(AParametres)),
      FTache(Nouveau<TTacheExportLogJournaliers>(std::move(AFournisseurs),
                                                 std::move(AEnvoyerTransfert))) {
  TNoeudXML e = FParametres ? ChercherElementParTag(FParametres->GetRacine(), KElementStatistiques)
                            : TNoeudXML();
  if (e)
    DefinirParametres(MajusculesLocale(TexteEnfantStatistiques(e, u"ACTIF")) == u"TRUE",
                      TexteEnfantStatistiques(e, u"DESTINATION"), true,
                      MinutesStatistiques(TexteEnfantStatistiques(e, u"HEURE")) / 1440.0);
  if (FActif)
    TTraceSimple::FormatterEtTracer(KTraceStatsHebergement, Charger(RS_StatsExportActive),
                                    {HeureMinutesStatistiques(FHeure)},
                                    KNiveauTraceStatsHebergement);
  else
    TTraceSimple::Tracer(KTraceStatsHebergement, Charger(RS_StatsExportDesactive),
                         KNiveauTraceStatsHebergement);
}

TGestionStatistiquesHebergement::~TGestionStatistiquesHebergement() {
  FTache->SetActive(false);
}

void TGestionStatistiquesHebergement::DefinirParametres(bool AActif, const UString& ADestination,
                                                        bool ASansEnregistrer, double AHeure) {
  // The time of day within one day.
  const double LHeure = std::isfinite(AHeure) ? AHeure - std::floor(AHeure) : 0;
  FActif = AActif;
  FDestination = ADestination;
  FHeure = LHeure;
  if (!ASansEnregistrer && FParametres) {
    TNoeudXML e;
    FParametres->GetElement(KElementStatistiques, 1, e, true);
    if (e) {
      AjouterElementXml(e, u"ACTIF", AActif ? u"true" : u"false");
      AjouterElementXml(e, u"HEURE",
                        DepuisUtf8(std::to_string(int32_t(std::floor(LHeure * 1440 + 1e-9)))));
      AjouterElementXml(e, u"DESTINATION", ADestination);
    }
    FParametres->Enregistrer();
  }
  FTache->SetActive(false);
  FTache->SetPeriode(TypeDuree(1.0));
  FTache->Destination = ADestination;
  const double LMaintenant = MaintenantTachesPlanifiees();
  double LDebut = std::floor(LMaintenant) + LHeure;
  if (LDebut <= LMaintenant) LDebut += 1;
  FTache->SetDebut(LDebut);
  FTache->SetActive(AActif);
}

}  // namespace tessaron
