// The test year of the pupil-membership service: the small school of the
// structure tests (declared services, doubles), the membership service,
// and doubles of the substitutes' lock (its depth counted), of the
// timetable marks (each call and buffer counted), of the group service (a component
// written as its row) and of the links between parts (none); the parts
// service itself, whose link test keeps Latin and Grec apart through their
// common group. The year runs from 1 September 2025
// (45901) to 3 July 2026 (46206); three classes 3A, 3B and 4A, a part
// "Latin" of 3A in its partition, one generated for the school-life
// product, "Malvero", in another. Rows are written straight into the
// tables to set a case up, and read back as (class or part, first, last).
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "school/interfaces/structure/ServiceSco_GestionGroupe.h"
#include "school/interfaces/structure/ServiceSco_RelationPartiesDeClasse.h"
#include "school/interfaces/timetable/ServiceSco_ModificationRessource.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/life/ImplServiceSco_GestionRessourcesDEleve.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_DatesStage.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/life/TableSco_RelationSessionDeStageRessource.h"
#include "school/model/life/TableSco_SessionDeStage.h"
#include "school/model/life/TableSco_SessionDeStageHistorique.h"
#include "school/model/life/TableSco_Stage.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/structure/ImplServiceSco_GestionParties.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace essai_ressources_eleve {

inline constexpr double KPremier = 45901;  // 1 September 2025
inline constexpr double KDernier = 46206;  // 3 July 2026
inline constexpr double K28Fevrier = 46081;
inline constexpr double K1erMars = 46082;
inline constexpr double K10Mars = 46091;
inline constexpr double KFin = CDateSansFin;

struct TEtatSubstituts {
  int Profondeur = 0;
  int ProfondeurMax = 0;
  int Marques = 0;  // timetable marks
  int MarquesDirectes = 0;  // those made while no buffer was open
  int Tampons = 0;          // buffers open
  int MisesAJourFairePlace = 0;
};

class TSubstitutsEssai : public TObjetInterfacable, public TNonApplicable_IServiceSubstitut {
 public:
  TS_CLASSE(TSubstitutsEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceSubstitut)
  explicit TSubstitutsEssai(TEtatSubstituts* AEtat) : TObjetInterfacable(true), E(AEtat) {}
  void VerrouillerMajAnnulationsPourFairePlace() override {
    E->ProfondeurMax = std::max(E->ProfondeurMax, ++E->Profondeur);
  }
  void DeverrouillerMajAnnulationsPourFairePlace() override { --E->Profondeur; }
  void MettreAJourAnnulationsPourFairePlace(const TypeDomaine&) override {
    ++E->MisesAJourFairePlace;
  }

 private:
  TEtatSubstituts* E;
};

class TMarquesEssai : public TObjetInterfacable,
                      public TNonApplicable_IServiceModificationRessource {
 public:
  TS_CLASSE(TMarquesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceModificationRessource)
  explicit TMarquesEssai(TEtatSubstituts* AEtat) : TObjetInterfacable(true), E(AEtat) {}
  void MarquerModifieeALaDateRessourceDuGenre(const TypeGenreRessourceEx&, uint32_t,
                                              const TypeGenresModificationRessource&,
                                              const TypeDomaine&) override {
    ++E->Marques;
    if (E->Tampons == 0) ++E->MarquesDirectes;
  }
  void BufferiserModifRessource(bool& ADejaEnCours) override {
    ADejaEnCours = E->Tampons > 0;
    ++E->Tampons;
  }
  void LibererBufferModifRessource(bool) override { --E->Tampons; }

 private:
  TEtatSubstituts* E;
};

// The group service: a component written as its row, nothing else.
class TGestionGroupeEssai : public TObjetInterfacable, public virtual IServiceGestionGroupe {
 public:
  TS_CLASSE(TGestionGroupeEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceGestionGroupe)
  TGestionGroupeEssai(TBaseXiSco* ABase, TReferencesRequisesEssai* ARefs)
      : TObjetInterfacable(true), B(ABase), R(ARefs) {}
  uint32_t AjouterUneComposanteAuGroupe(const TypeDateEffet&, const TypeDateEffet&,
                                        uint32_t AGroupe, uint32_t AComposante,
                                        const TypeGenreRessource& AGenre, bool, bool) override {
    TypeRelationGroupeComposante c;
    B->XiRelationGroupeComposante()->ValeursParDefaut(c);
    c.NumeroGroupe = AGroupe;
    c.NumeroComposante = AComposante;
    c.GenreComposante = AGenre;
    R->Creer(B->XiRelationGroupeComposante(), c);
    return AGroupe;
  }
  uint32_t SupprimerUneComposanteDuGroupe(const TypeDateEffet&, uint32_t, uint32_t,
                                          const TypeGenreRessource&, bool, bool, bool, bool,
                                          bool) override {
    throw EOperationNonApplicable(u"non servi");
  }
  uint32_t AjouterGroupeACoursHistoriqueDeMemesComposantes(uint32_t, const TypeDomaine&,
                                                           uint32_t) override {
    throw EOperationNonApplicable(u"non servi");
  }

 private:
  TBaseXiSco* B;
  TReferencesRequisesEssai* R;
};

// The links between parts that a new part gets: not this test's concern.
class TLiensPartiesEssai : public TObjetInterfacable,
                           public TNonApplicable_IServiceRelationPartiesDeClasse {
 public:
  TS_CLASSE(TLiensPartiesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationPartiesDeClasse)
  TLiensPartiesEssai() : TObjetInterfacable(true) {}
  void Creer(uint32_t, uint32_t, bool, bool, uint32_t& ANumeroCree) override { ANumeroCree = 0; }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t>,
                                   const TypeOptionOperationTableau&) override {
    return nullptr;
  }
};

template <class I>
void InscrireLocal(TListeProxiesServicesInvocables* AListe, IPtr<IInterface> AService) {
  IPtr<IProxyServiceInvocable> p = Nouveau<essai_structure::TProxyDouble>(I::IID);
  p->SetService(AService);
  AListe->AjouterProxy(p);
}

using TLigne = std::tuple<uint32_t, double, double>;

inline TypeOptionsNebrix SansLiensDansGroupe() {
  TypeOptionsNebrix o = OptionsNebrix();
  o.LiensPossiblesDansCoursEtGroupe = false;
  return o;
}

class TAnneeEssai {
 public:
  TAnneeEssai() {
    B->ParametresAnnee()->SetPremiereDate(KPremier);
    B->ParametresAnnee()->SetDerniereDate(KDernier);
    InscrireLocal<IServiceSubstitut>(&E.Proxies, Nouveau<TSubstitutsEssai>(&Etat));
    InscrireLocal<IServiceModificationRessource>(&E.Proxies, Nouveau<TMarquesEssai>(&Etat));
    InscrireLocal<IServiceGestionGroupe>(&E.Proxies, Nouveau<TGestionGroupeEssai>(B, &E.Refs));
    InscrireLocal<IServiceRelationPartiesDeClasse>(&E.Proxies, Nouveau<TLiensPartiesEssai>());
    Nouveau<TServiceGestionRessourcesDeleve>(&E.Proxies, nullptr, B);
    C3A = Classe(u"3A");
    C3B = Classe(u"3B");
    C4A = Classe(u"4A");
    const uint32_t LLangues = Partition(C3A, u"Langues anciennes");
    Latin = Partie(C3A, u"Latin", GAPAucun, LLangues);
    Grec = Partie(C3A, u"Grec", GAPAucun, LLangues);
    Malvero = Partie(C3A, u"Malvero_01", GAPMalveroNonGAEV);
    const uint32_t LLV2 = Partition(C3A, u"LV2", true);
    Espagnol = Partie(C3A, u"Espagnol", GAPAucun, LLV2);
    Allemand = Partie(C3A, u"Allemand", GAPAucun, LLV2);
    Chant3B = Partie(C3B, u"Chant", GAPAucun);
    Nouveau<TServiceGestionParties>(&E.Proxies, nullptr, B);
    // Latin and Grec are taught to one group: with the server option off,
    // the parts service's link test keeps a pupil out of both.
    LettresClassiques = GroupeDe(u"Lettres classiques", TypeGenreRessource::PartieDivision, Latin);
    TGestionGroupeEssai(B, &E.Refs)
        .AjouterUneComposanteAuGroupe({}, {}, LettresClassiques, Grec,
                                      TypeGenreRessource::PartieDivision, false, false);
  }

  uint32_t Classe(const UString& ANom) {
    TypeClasse k;
    B->XiClasse()->ValeursParDefaut(k);
    k.Nom = ANom;
    return E.Refs.Creer(B->XiClasse(), k);
  }
  uint32_t Partition(uint32_t AClasse, const UString& ANom, bool AGaev = false) {
    TypePartition t;
    B->XiPartition()->ValeursParDefaut(t);
    t.Nom = ANom;
    t.NumeroClasse = AClasse;
    t.Gaev = AGaev;
    return E.Refs.Creer(B->XiPartition(), t);
  }
  uint32_t Partie(uint32_t AClasse, const UString& ANom,
                  TypeGenreGenerationAutomatiquePartie AGeneration, uint32_t APartition = 0) {
    TypePartieDeClasse p;
    B->XiPartieDeClasse()->ValeursParDefaut(p);
    p.Nom = ANom;
    p.NumeroClasse = AClasse;
    p.NumeroPartition = APartition ? APartition : Partition(AClasse, ANom);
    p.GenerationAutomatique = AGeneration;
    return E.Refs.Creer(B->XiPartieDeClasse(), p);
  }
  // A group with one component.
  uint32_t GroupeDe(const UString& ANom, TypeGenreRessource AGenre, uint32_t AComposante) {
    TypeGroupe g;
    B->XiGroupe()->ValeursParDefaut(g);
    g.NomKIV = g.NomMALVERO = ANom;
    const uint32_t n = E.Refs.Creer(B->XiGroupe(), g);
    TGestionGroupeEssai(B, &E.Refs)
        .AjouterUneComposanteAuGroupe({}, {}, n, AComposante, AGenre, false, false);
    return n;
  }
  uint32_t Eleve(double AEntree = 0, double ASortie = 0) {
    TypeEleve e;
    B->XiEleve()->ValeursParDefaut(e);
    e.Nom = u"Élève " + U(std::to_string(++FRang));
    e.DateEntreeEtablissement = AEntree;
    e.DateSortieEtablissement = ASortie;
    return E.Refs.Creer(B->XiEleve(), e);
  }
  void Ligne(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, double ADebut,
             double AFin) {
    TypeRelationRessourceEleve r;
    B->XiRelationRessourceEleve()->ValeursParDefaut(r);
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroEleve = AEleve;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    E.Refs.Creer(B->XiRelationRessourceEleve(), r);
  }
  // A mark of AValeur in an assessment of the class's own grading service.
  void Note(uint32_t AEleve, uint32_t AClasse, double ADate, uint16_t AValeur = 12) {
    uint32_t& LService = FServices[AClasse];
    if (!LService) {
      TypeService s;
      B->XiService()->ValeursParDefaut(s);
      s.NumeroClasse = AClasse;
      LService = E.Refs.Creer(B->XiService(), s);
    }
    TypeDevoir d;
    B->XiDevoir()->ValeursParDefaut(d);
    d.NumeroService = LService;
    d.DateDevoir = ADate;
    TypeNoteDEleve n;
    n.Note = AValeur;
    n.NumeroEleve = AEleve;
    n.NumeroDevoir = E.Refs.Creer(B->XiDevoir(), d);
    E.Refs.Creer(B->XiNoteDEleve(), n);
  }
  // An evaluation of the pupil in a resource, at a level that is not "absent".
  void Evaluation(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, double ADate) {
    TypeNiveauDAcquisition v;
    B->XiNiveauDAcquisition()->ValeursParDefaut(v);
    // A level of each evaluation: rank and label are unique.
    v.Ordre = B->XiNiveauDAcquisition()->NbArticles() + 100;
    v.Libelle = u"Acquis " + DepuisUtf8(std::to_string(v.Ordre));
    TypeEvaluation x;
    B->XiEvaluation()->ValeursParDefaut(x);
    x.GenreRessource = AGenre;
    x.NumeroRessource = ARessource;
    TypeRelationEvaluationSousItem i;
    B->XiRelationEvaluationSousItem()->ValeursParDefaut(i);
    i.GenreEvaluation = tGE_Evaluation;
    i.NumeroEvaluation = E.Refs.Creer(B->XiEvaluation(), x);
    TypeRelationEvaluationEleve r;
    B->XiRelationEvaluationEleve()->ValeursParDefaut(r);
    r.NumeroRelationEvaluationSousItem = E.Refs.Creer(B->XiRelationEvaluationSousItem(), i);
    r.NumeroEleve = AEleve;
    r.NumeroNiveauDAcquisition = E.Refs.Creer(B->XiNiveauDAcquisition(), v);
    r.DateEvaluation = ADate;
    E.Refs.Creer(B->XiRelationEvaluationEleve(), r);
  }
  // The pupil's rows of the genre in date order.
  std::vector<TLigne> Lignes(uint32_t AEleve,
                             TypeGenreRessource AGenre = TypeGenreRessource::Classe) {
    std::vector<TLigne> r;
    for (uint32_t n :
         B->XiRelationRessourceEleve()->ListerRelationsDEleveParGenre(AGenre, AEleve)) {
      const TypeRelationRessourceEleve& x = B->XiRelationRessourceEleve()->Article(n);
      r.emplace_back(x.NumeroRessource, x.DateDebut.Valeur, x.DateFin.Valeur);
    }
    std::sort(r.begin(), r.end(), [](const TLigne& a, const TLigne& b) {
      return std::tie(std::get<1>(a), std::get<0>(a)) < std::tie(std::get<1>(b), std::get<0>(b));
    });
    return r;
  }
  IPtr<IServiceGestionRessourcesDeleve> Service() {
    return E.Service<IServiceGestionRessourcesDeleve>();
  }

  // Linked parts may not share a group (the server option off).
  const TOptionsNebrixTemporaires Options{SansLiensDansGroupe()};
  essai_structure::TEcoleEssai E;
  TBaseXiSco* B = &*E.Base;
  TEtatSubstituts Etat;
  uint32_t C3A = 0, C3B = 0, C4A = 0;
  // 3A: Latin and Grec share a partition; Espagnol and Allemand are the
  // options of a GAEV one; Malvero is generated. 3B: Chant.
  uint32_t Latin = 0, Grec = 0, Malvero = 0, Espagnol = 0, Allemand = 0, Chant3B = 0;
  uint32_t LettresClassiques = 0;  // the group of Latin and Grec

 private:
  int FRang = 0;
  std::map<uint32_t, uint32_t> FServices;  // a grading service by class
};

// A session of internships related to a resource, and the pupil's
// internship in it from 10 to 20 March (or one kept from a past session).
struct TStagesEssai {
  TStagesEssai(TAnneeEssai& A, uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
               bool AHistorique = false)
      : B(A.B) {
    TypeSessionDeStage s;
    B->XiSessionDeStage()->ValeursParDefaut(s);
    s.Libelle = u"Stage de mars";
    Session = A.E.Refs.Creer(B->XiSessionDeStage(), s);
    TypeRelationSessionDeStageRessource r;
    B->XiRelationSessionDeStageRessource()->ValeursParDefaut(r);
    r.NumeroSessionDeStage = Session;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    A.E.Refs.Creer(B->XiRelationSessionDeStageRessource(), r);
    TypeStage x;
    B->XiStage()->ValeursParDefaut(x);
    x.NumeroEleve = AEleve;
    if (AHistorique) {
      TypeSessionDeStageHistorique h;
      B->XiSessionDeStageHistorique()->ValeursParDefaut(h);
      h.Libelle = u"Stage d'autrefois";
      x.NumeroSessionStageHistorique = A.E.Refs.Creer(B->XiSessionDeStageHistorique(), h);
    } else {
      x.NumeroSessionDeStage = Session;
    }
    Stage = A.E.Refs.Creer(B->XiStage(), x);
    TypeDatesStage d;
    B->XiDatesStage()->ValeursParDefaut(d);
    d.NumeroStage = Stage;
    d.DateDebut = K10Mars;
    d.DateFin = K10Mars + 10;
    A.E.Refs.Creer(B->XiDatesStage(), d);
  }
  // The resources of AGenre the session is related to, sorted.
  std::vector<uint32_t> Ressources(TypeGenreRessource AGenre) const {
    std::vector<uint32_t> r =
        B->XiRelationSessionDeStageRessource()->ListerRessourcesDeSession(Session, AGenre);
    std::sort(r.begin(), r.end());
    return r;
  }
  TBaseXiSco* B;
  uint32_t Session = 0, Stage = 0;
};

}  // namespace essai_ressources_eleve
}  // namespace tessaron
