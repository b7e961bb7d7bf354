// The competence routines of a read base's patcher list over a school of
// 1,500 pupils in 60 classes, each class with 8 stage-pillar relations and
// each pupil assessed through 2 grading services per pillar (24,000
// pupil-pillar relations, one in ten of them missing and one in twenty of
// those present naming a service the pupil no longer has): the creation of
// the missing relations (VerifierExistenceRelationElevePilierDesElevesDesClasses)
// and the deletion of the obsolete ones (NettoyageRelationsElevePilierObsoletes),
// through services that only count the calls, so that every iteration does
// the same work; beside them, one plain pass over the pupil-pillar relations.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/interfaces/grading/ServiceSco_RelationElevePilierDeCompetence.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/patchers/ListePatcheursNetBaseNebrix.h"
#include "school/patchers/RequetesNotationPatcheurs.h"

namespace tessaron::banc {
namespace {

constexpr uint32_t KClassesNotation = 60;
constexpr uint32_t KElevesParClasseNotation = 25;
constexpr uint32_t KPiliersNotation = 8;
constexpr uint32_t KServicesParPilierNotation = 2;

class TServiceElevePilierBanc : public TObjetInterfacable,
                                public TNonApplicable_IServiceRelationElevePilierDeCompetence {
 public:
  TS_CLASSE(TServiceElevePilierBanc, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationElevePilierDeCompetence)
  TServiceElevePilierBanc() : TObjetInterfacable(true) {}
  void Creer(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t& ACree) override { ACree = ++Appels; }
  void Supprimer(uint32_t, bool) override { ++Appels; }
  void AjouterLVESurChangementStickerLVE(uint32_t, bool, bool) override {}
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t>, bool,
                                   const TypeOptionOperationTableau&) override {
    return nullptr;
  }
  uint32_t Appels = 0;
};

// The grading queries of the bench's school: the services of a pupil are
// numbered from its pillar and rank.
class TRequetesNotationBanc : public TObjetInterfacable, public virtual IRequetesNotationPatcheurs {
 public:
  TS_CLASSE(TRequetesNotationBanc, TObjetInterfacable)
  TS_INTERFACES(IRequetesNotationPatcheurs)
  TRequetesNotationBanc() : TObjetInterfacable(true) {}
  void ReduireServices(std::vector<uint32_t>&) override {}
  void ServicesRattaches(uint32_t, std::vector<uint32_t>& r) override { r.clear(); }
  void ServicesNotationDEleve(uint32_t AEleve, TDateTime, TDateTime,
                              std::vector<uint32_t>& r) override {
    r.clear();
    for (uint32_t p = 0; p < KPiliersNotation; ++p)
      for (uint32_t k = 0; k < KServicesParPilierNotation; ++k) r.push_back(Service(AEleve, p, k));
  }
  void RelationsPalierPilierDeClasse(uint32_t, std::vector<uint32_t>& r) override {
    r = PaliersPiliers;
  }
  void ServicesDElevePourPilier(uint32_t AEleve, uint32_t APilier,
                                std::vector<uint32_t>& r) override {
    r.clear();
    const uint32_t p = RangPilier.at(APilier);
    for (uint32_t k = 0; k < KServicesParPilierNotation; ++k) r.push_back(Service(AEleve, p, k));
  }
  void RelationsPilierDEleveAuPalier(uint32_t, uint32_t, std::vector<uint32_t>& r) override {
    r.clear();
  }
  void SousItemsDePilierAuPalier(uint32_t, uint32_t, std::vector<uint32_t>& r) override {
    r.clear();
  }
  bool NiveauAvecBrevet(uint32_t) override { return false; }

  // The grading service of the pupil's rank in the pillar: 40 sets of
  // services taken by the pupils in turn.
  static constexpr uint32_t KJeuxServices = 40;
  static constexpr uint32_t KServicesParJeu = KPiliersNotation * KServicesParPilierNotation;
  uint32_t Service(uint32_t AEleve, uint32_t APilier, uint32_t ARang) const {
    return Services[(AEleve % KJeuxServices) * KServicesParJeu +
                    APilier * KServicesParPilierNotation + ARang];
  }
  // Rows of the services table: the sets', then one no pupil has.
  std::vector<uint32_t> Services;
  uint32_t ServiceNonSuivi = 0;
  std::vector<uint32_t> PaliersPiliers;
  std::map<uint32_t, uint32_t> RangPilier;
};

class TProxyBancNotation : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyBancNotation, TProxyServiceInvocable)
  explicit TProxyBancNotation(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

struct TEcoleCompetences {
  TBaseScoEssai Base;
  TReferencesRequisesEssai Refs;
  TListeProxiesServicesInvocables Proxies;
  IPtr<TServiceElevePilierBanc> Service = Nouveau<TServiceElevePilierBanc>();
  IPtr<TRequetesNotationBanc> Requetes = Nouveau<TRequetesNotationBanc>();
  IPtr<TListePatcheursNetBaseNebrix> Liste;

  TEcoleCompetences() {
    Inscrire(IServiceRelationElevePilierDeCompetence::IID, IPtr<IInterface>(Service));
    Inscrire(IRequetesNotationPatcheurs::IID, IPtr<IInterface>(Requetes));
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    // The relations name real services (the table refuses others): one
    // teacher each, so that every service has a key of its own.
    for (uint32_t k = 0;
         k <= TRequetesNotationBanc::KJeuxServices * TRequetesNotationBanc::KServicesParJeu; ++k) {
      TypeProfesseur x;
      Base->XiProfesseur()->ValeursParDefaut(x);
      x.Nom = u"PROF" + DepuisUtf8(std::to_string(k));
      TypeService v;
      Base->XiService()->ValeursParDefaut(v);
      v.GenreService = GS_Matiere;
      v.NumeroProfesseur = Refs.Creer(Base->XiProfesseur(), x);
      Requetes->Services.push_back(Refs.Creer(Base->XiService(), v));
    }
    Requetes->ServiceNonSuivi = Requetes->Services.back();
    Requetes->Services.pop_back();
    TypePalier a;
    a.Code = u"P4";
    const uint32_t LPalier = Refs.Creer(Base->XiPalier(), a);
    std::vector<uint32_t> LPiliers;
    for (uint32_t p = 0; p < KPiliersNotation; ++p) {
      TypePilierDeCompetence x;
      x.Code = u"PILIER" + DepuisUtf8(std::to_string(p));
      x.Ordre = int32_t(p);
      LPiliers.push_back(Refs.Creer(Base->XiPilierDeCompetence(), x));
      Requetes->RangPilier[LPiliers.back()] = p;
      TypeRelationPalierPilierDeCompetence r;
      r.NumeroPalier = LPalier;
      r.NumeroPilierDeCompetence = LPiliers.back();
      r.OrdreDansPalier = int32_t(p);
      Requetes->PaliersPiliers.push_back(Refs.Creer(Base->XiRelationPalierPilierDeCompetence(), r));
    }
    uint32_t LRang = 0;
    for (uint32_t c = 0; c < KClassesNotation; ++c) {
      TypeClasse k;
      Base->XiClasse()->ValeursParDefaut(k);
      k.Nom = u"C" + DepuisUtf8(std::to_string(c));
      const uint32_t LClasse = Refs.Creer(Base->XiClasse(), k);
      for (uint32_t i = 0; i < KElevesParClasseNotation; ++i) {
        TypeEleve e;
        Base->XiEleve()->ValeursParDefaut(e);
        e.Nom = u"E" + DepuisUtf8(std::to_string(c * KElevesParClasseNotation + i));
        const uint32_t LEleve = Refs.Creer(Base->XiEleve(), e);
        TypeRelationRessourceEleve m;
        Base->XiRelationRessourceEleve()->ValeursParDefaut(m);
        m.GenreRessource = TypeGenreRessource::Classe;
        m.NumeroRessource = LClasse;
        m.NumeroEleve = LEleve;
        m.DateDebut = Base->ParametresAnnee()->GetPremiereDate();
        m.DateFin = Base->ParametresAnnee()->GetDerniereDate();
        Refs.Creer(Base->XiRelationRessourceEleve(), m);
        for (uint32_t p = 0; p < KPiliersNotation; ++p)
          for (uint32_t s = 0; s < KServicesParPilierNotation; ++s) {
            ++LRang;
            if (LRang % 10 == 0) continue;  // missing
            TypeRelationElevePilierDeCompetence r;
            r.NumeroEleve = LEleve;
            r.NumeroPilierDeCompetence = LPiliers[p];
            r.NumeroPalier = LPalier;
            // One in twenty names a service the pupil does not have.
            r.NumeroService =
                LRang % 20 == 7 ? Requetes->ServiceNonSuivi : Requetes->Service(LEleve, p, s);
            Refs.Creer(Base->XiRelationElevePilierDeCompetence(), r);
          }
      }
    }
    Liste = Nouveau<TListePatcheursNetBaseNebrix>(&*Base, PCV_NEBRIX, TypeVersion{});
  }
  ~TEcoleCompetences() { TSetupBaseXi::SetListeProxies(&*Base, nullptr); }

  void Inscrire(const TGUID& AGuid, const IPtr<IInterface>& AService) {
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyBancNotation>(AGuid);
    p->SetService(AService);
    Proxies.AjouterProxy(p);
  }
  void Executer(void (TCustomListePatcheursNetBaseNebrix::*ARoutine)()) {
    Liste->NbCorriges = Liste->NbNonCorriges = 0;
    Liste->Erreurs() = nullptr;
    ((*Liste).*ARoutine)();
  }
};

TEcoleCompetences& EcoleCompetences() {
  static TEcoleCompetences* LEcole = new TEcoleCompetences();
  return *LEcole;
}

void BM_PatcheurRelationsElevePilierManquantes(benchmark::State& AEtat) {
  TEcoleCompetences& e = EcoleCompetences();
  for (auto _ : AEtat)
    e.Executer(&TCustomListePatcheursNetBaseNebrix::
                   VerifierExistenceRelationElevePilierDesElevesDesClasses);
  AEtat.counters["creees"] = e.Liste->NbCorriges;
}
BENCHMARK(BM_PatcheurRelationsElevePilierManquantes)->Unit(benchmark::kMillisecond);

void BM_PatcheurRelationsElevePilierObsoletes(benchmark::State& AEtat) {
  TEcoleCompetences& e = EcoleCompetences();
  for (auto _ : AEtat)
    e.Executer(&TCustomListePatcheursNetBaseNebrix::NettoyageRelationsElevePilierObsoletes);
  AEtat.counters["supprimees"] = e.Liste->NbCorriges;
}
BENCHMARK(BM_PatcheurRelationsElevePilierObsoletes)->Unit(benchmark::kMillisecond);

// The floor of either routine: one read of every pupil-pillar relation.
void BM_ParcoursRelationsElevePilier(benchmark::State& AEtat) {
  TEcoleCompetences& e = EcoleCompetences();
  TXiRelationElevePilierDeCompetence* LRelations = e.Base->XiRelationElevePilierDeCompetence();
  for (auto _ : AEtat) {
    uint64_t LSomme = 0;
    for (int32_t i = 1; i <= LRelations->NbArticles(); ++i) {
      const TypeRelationElevePilierDeCompetence& r =
          LRelations->Article(LRelations->NumeroDeRang(i));
      LSomme += r.NumeroEleve + r.NumeroService;
    }
    benchmark::DoNotOptimize(LSomme);
  }
  AEtat.counters["relations"] = LRelations->NbArticles();
}
BENCHMARK(BM_ParcoursRelationsElevePilier)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaron::banc
