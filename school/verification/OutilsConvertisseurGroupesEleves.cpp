// What the converter of older pupil groups asks of the verifiers and the
// engine: the course superposition search, the holiday cancellations rule,
// an analyser of new overlaps and the pupils' names. Local to the base: its
// proxy is offered to no client.
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Exceptions.h"
#include "invocation/ProxyServiceInvocable.h"
#include "invocation/ServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ConvertisseurRelationGroupeEleve.h"
#include "school/base/ServicesInscrits.h"
#include "school/engine/AnalyseurSuperposition.h"
#include "school/patchers/ListePatcheursNetBaseNebrixRegles.h"
#include "school/queries/life/RequetesVisuEleve.h"
#include "school/verification/SuperpositionCours.h"

namespace tessaron {

namespace {

class TProxyOutilsLocal : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyOutilsLocal, TProxyServiceInvocable)
  explicit TProxyOutilsLocal(const TGUID& AGuid) : TProxyServiceInvocable(AGuid, false, 0) {}
  bool AucunParametreEnSortie() override { return false; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {
    throw EInvalidOperation(u"Service local");
  }
};

const TypeObstaclesSuperposition KGenants{rasGenantsVerrouillesRouges, rasGenantsClotures,
                                          rasGenantsCollectifs, rasGenantsSimples};

class TAnalyseurGroupes : public TObjetInterfacable, public virtual IAnalyseurSuperpositionGroupes {
 public:
  TS_CLASSE(TAnalyseurGroupes, TObjetInterfacable)
  TS_INTERFACES(IAnalyseurSuperpositionGroupes)
  explicit TAnalyseurGroupes(TBaseXiSco* ABase)
      : TObjetInterfacable(true),
        FAnalyseur(ABase, TypeDateEffet{}, cAnalyseNouvellesSuperpositions,
                   cAnnulationsModeNormal) {}
  bool ChercherGenants(uint32_t ACours, int32_t APlace, int32_t ADuree, int32_t ASemaine) override {
    TypePlaceEtDuree e;
    e.Place = uint32_t(APlace);
    e.Duree = uint32_t(ADuree);
    e.Domaine.AjouterSemaine(ASemaine);
    return !(FAnalyseur.ChercherGenants(ACours, e, {}) * KGenants).EstVide();
  }
  void GetDetailGenantsSimples(std::vector<uint32_t>& ANormaux,
                               std::vector<uint32_t>& ASubstituts) override {
    TypeEnsembleCardinal n, s, h, f;
    FAnalyseur.GetDetailGenantsSimples(n, s, h, f);
    ANormaux.clear();
    ASubstituts.clear();
    for (uint32_t c : n) ANormaux.push_back(c);
    for (uint32_t c : s) ASubstituts.push_back(c);
  }

 private:
  TAnalyseurSuperposition FAnalyseur;
};

}  // namespace

class TOutilsConvertisseurGroupesEleves : public TServiceInvocable,
                                          public virtual IOutilsConvertisseurGroupesEleves {
 public:
  TS_CLASSE(TOutilsConvertisseurGroupesEleves, TServiceInvocable)
  TS_INTERFACES(IOutilsConvertisseurGroupesEleves)
  TOutilsConvertisseurGroupesEleves(TListeProxiesServicesInvocables* AListe, TNetBase*,
                                    TBaseXiSco* ABase)
      : TServiceInvocable(AListe), FBase(ABase) {}

  void TrouverSuperpositionCours(int32_t ANbErreurMax, bool ACoursAnnuelACorriger,
                                 int32_t& ANbErreur, IPtr<IErreur>& AErreurMere,
                                 TDicoDomainesCours& ANormauxAnnuel,
                                 TDicoDomainesCours& ANormauxSurHistoriques,
                                 TDicoDomainesCours& AAnnulables,
                                 TDicoDomainesCours& ASubstitutsASupprimer,
                                 std::vector<uint32_t>& APeresASuperpositionInterne) override {
    TSuperpositionsCours r;
    r.CoursNormauxSupKIVAnnuel = std::move(ANormauxAnnuel);
    r.CoursNormauxSupHistoriquesKIVSemaine = std::move(ANormauxSurHistoriques);
    r.CoursAnnulablesSupKIVSemaine = std::move(AAnnulables);
    r.SubstitutsASupprimer = std::move(ASubstitutsASupprimer);
    ::tessaron::TrouverSuperpositionCours(FBase, ANbErreurMax, r, AErreurMere, ANbErreur,
                                          ACoursAnnuelACorriger);
    ANormauxAnnuel = std::move(r.CoursNormauxSupKIVAnnuel);
    ANormauxSurHistoriques = std::move(r.CoursNormauxSupHistoriquesKIVSemaine);
    AAnnulables = std::move(r.CoursAnnulablesSupKIVSemaine);
    ASubstitutsASupprimer = std::move(r.SubstitutsASupprimer);
    APeresASuperpositionInterne = std::move(r.PeresASuperpositionInterne);
  }
  // The calendar verifiers' rule, once it is registered.
  void VerifierAnnulationsSousFerie(IPtr<IErreur>& AErreur) override {
    ExecuterRegleVerification(FBase, u"TVerificateurJourFerie", u"VerifierAnnulationsSousFerie",
                              AErreur);
  }
  IPtr<IAnalyseurSuperpositionGroupes> CreerAnalyseur() override {
    return Nouveau<TAnalyseurGroupes>(FBase);
  }
  UString NomEleve(uint32_t AEleve, int32_t AFormat) override {
    return FBase->RequetesVisuEleve()->NomEleve(AEleve, TypeModeNomEtPrenom(AFormat));
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(Nouveau<TProxyOutilsLocal>(IOutilsConvertisseurGroupesEleves::IID));
  }

 private:
  TBaseXiSco* FBase;
};

TS_INSCRIRE_SERVICE(TOutilsConvertisseurGroupesEleves);

}  // namespace tessaron
