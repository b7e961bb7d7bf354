// The links of the courses to the national services they were made from.
// A link's deletion clears the group name its course took from the national
// group (a normal course, not a son, with one teacher link carrying that
// name); a course's links go with the national services marked to be
// processed again; a resource un-referenced from the national data takes its
// courses' links with it: a class or a class part only when it stands in no
// group but the reference (one in no group at all keeps its correspondence).
// The deletions run in a level of their own, the related resources' in one;
// the array counts no success. Main thread only.
#include <cstdint>
#include <set>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ServiceSco_CoursTypes.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_DivisionGEP.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/structure/ServiceSco_GroupeGEP.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"
#include "school/interfaces/structure/ServiceSco_RelationCoursServiceGEP.h"
#include "school/interfaces/structure/ServiceSco_ServiceGEP.h"
#include "school/interfaces/timetable/ServiceSco_RessourceCoursDirect.h"
#include "school/model/settings/DateEffet.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_RelationCoursServiceGEP.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_ServiceGEP.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/timetable/RequetesRessource.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

namespace relation_cours_service_gep {

using TGenre = TypeGenreRessource;

constexpr auto& Liens = TableSco<&TBaseXiSco::XiRelationCoursServiceGEP>;
constexpr auto& Cours = TableSco<&TBaseXiSco::XiCours>;
constexpr auto& ServicesGEP = TableSco<&TBaseXiSco::XiServiceGEP>;
constexpr auto& Groupes = TableSco<&TBaseXiSco::XiGroupe>;

// The course's single teacher link over the year; 0 for none or several.
uint32_t LienProfesseurUnique(TBaseXiSco* B, uint32_t ACours) {
  const std::vector<uint32_t> l =
      B->XiRelationCoursRessource()->ListerRelationsDuCoursDeGenre(ACours, TGenre::Professeur);
  return l.size() == 1 ? l.front() : 0;
}

// The name of the national group of a group service; empty for another
// service, or a group that is gone.
UString NomGroupeNational(TBaseXiSco* B, const TypeServiceGEP& AService) {
  if (!AService.EstGroupeGEP()) return {};
  const TypeGroupeGEP* g = B->XiGroupeGEP()->TrouverArticle(AService.NumeroGroupe);
  return g ? g->Nom : UString();
}

// Clears the name of the teacher link T when it carries ANom (not empty).
void EffacerNomSiEgal(TBaseXiSco* B, uint32_t T, const UString& ANom) {
  if (T == 0 || ANom.empty() || B->XiRelationCoursRessource()->Article(T).NomGroupe != ANom) return;
  TypePrecisionsRelation p;
  p.Inclure(cccNomGroupeRelation);
  ServiceRequis<IServiceRessourceCoursDirect>(B)->ModifierPrecisionDeRelation(T, p, 0, 0, 0,
                                                                              UString());
}

// Before a link goes: its course's group name taken from the national group.
void EffacerNomGroupe(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const auto& l = *static_cast<const TypeRelationCoursServiceGEP*>(a.Enregistrement);
  const TypeServiceGEP* s = B->XiServiceGEP()->TrouverArticle(l.NumeroServiceGEP);
  const TypeCours* c = B->XiCours()->TrouverArticle(l.NumeroCoursKiv);
  if (!s || !c || c->StatutCours != TypeStatutCours::EnseignementNormal ||
      c->Parente == TypeParenteCours::CoursFils)
    return;
  EffacerNomSiEgal(B, LienProfesseurUnique(B, l.NumeroCoursKiv), NomGroupeNational(B, *s));
}

class TPropresRelationCoursServiceGEP : public TObjetInterfacable,
                                        public TNonApplicable_IServiceRelationCoursServiceGEP {
 public:
  TS_CLASSE(TPropresRelationCoursServiceGEP, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationCoursServiceGEP)
  explicit TPropresRelationCoursServiceGEP(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}

  void EnleverCorrespondancesCoursNumero(uint32_t ANumeroCours) override {
    TypeCours c;
    FBase->XiCours()->LireExistant(ANumeroCours, c);
    if (c.StatutCours != TypeStatutCours::EnseignementNormal) return;
    const uint32_t T = LienProfesseurUnique(FBase, ANumeroCours);
    const UString N = T ? FBase->XiRelationCoursRessource()->Article(T).NomGroupe : UString();
    // The rows found first: each deletion changes the table.
    for (uint32_t L : FBase->XiRelationCoursServiceGEP()->ListerParCours(ANumeroCours)) {
      const uint32_t S = FBase->XiRelationCoursServiceGEP()->Article(L).NumeroServiceGEP;
      if (const TypeServiceGEP* s = FBase->XiServiceGEP()->TrouverArticle(S)) {
        ServiceRequis<IServiceServiceGEP>(FBase)->ModifierTraite(S, false);
        if (!N.empty() && NomGroupeNational(FBase, *s) == N) EffacerNomSiEgal(FBase, T, N);
      }
      Service()->Supprimer(L);
    }
  }

  void SupprimerCorrespondancesRessource(const TypeGenreRessource& AGenre, uint32_t ARessource,
                                         uint32_t ANumeroGroupeReference) override {
    if (!Dereferencer(AGenre, ARessource, ANumeroGroupeReference)) return;
    std::set<uint32_t> LCours;
    TXiRelationCoursRessource* t = FBase->XiRelationCoursRessource();
    for (uint32_t r : t->ListerRelationsParRessource(ARessource, AGenre))
      LCours.insert(t->Article(r).NumeroCours);
    for (uint32_t c : LCours)
      if (FBase->XiCours()->ArticleExiste(c)) Service()->EnleverCorrespondancesCoursNumero(c);
  }

  void SupprimerCorrespondancesRessourcesLieesA(const TypeGenreRessource& AGenre,
                                                uint32_t ARessource,
                                                uint32_t ANumeroGroupeReference,
                                                bool AAussiLesPartiesLiees,
                                                bool ATraiterClassesDeGroupe) override {
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    // A group's components always, a class's parts and a part's linked
    // parts when asked.
    TypeListeGenreRessourceEtNumero LLiees;
    FBase->RequetesRessource()->RessourcesLiees(TypeDateEffet::MakeAnnuel(), AGenre, ARessource,
                                                AGenre == TGenre::Groupe || AAussiLesPartiesLiees,
                                                false, false, false, LLiees);
    const std::vector<TypeGenreRessourceEtNumero> LRessources = LLiees.Items();
    IPtr<IServiceRelationCoursServiceGEP> s = Service();
    for (const TypeGenreRessourceEtNumero& r : LRessources) {
      if (AGenre == TGenre::Groupe && !ATraiterClassesDeGroupe && r.Genre == TGenre::Classe)
        continue;
      s->SupprimerCorrespondancesRessource(r.Genre, r.Numero, ANumeroGroupeReference);
    }
    LPortee.Valider();
  }

 private:
  IPtr<IServiceRelationCoursServiceGEP> Service() const {
    return ServiceRequis<IServiceRelationCoursServiceGEP>(FBase);
  }

  // Drops the resource's national counterpart; false when its courses'
  // links are to stay.
  bool Dereferencer(TypeGenreRessource AGenre, uint32_t R, uint32_t AReference) {
    switch (AGenre) {
      case TGenre::Groupe: {
        TypeGroupe g;
        FBase->XiGroupe()->LireExistant(R, g);
        if (g.NumeroGroupeGEP == 0) return false;
        ServiceRequis<IServiceGroupeGEP>(FBase)->ModifierTraite(g.NumeroGroupeGEP, false);
        ServiceRequis<IServiceGroupe>(FBase)->ModifierGroupeGEP(R, 0);
        return true;
      }
      case TGenre::Classe: {
        TypeClasse k;
        FBase->XiClasse()->LireExistant(R, k);
        if (k.NumeroDivisionGEP == 0 || !SeulementDansLaReference(AGenre, R, AReference))
          return false;
        ServiceRequis<IServiceDivisionGEP>(FBase)->ModifierTraite(k.NumeroDivisionGEP, false);
        ServiceRequis<IServiceClasse>(FBase)->ModifierDivisionGEP(R, 0, true);
        return true;
      }
      case TGenre::PartieDivision: {
        TypePartieDeClasse p;
        FBase->XiPartieDeClasse()->LireExistant(R, p);
        if (p.NumeroDivisionGEP == 0 || !SeulementDansLaReference(AGenre, R, AReference))
          return false;
        ServiceRequis<IServiceDivisionGEP>(FBase)->ModifierTraite(p.NumeroDivisionGEP, false);
        ServiceRequis<IServicePartieDeClasse>(FBase)->ModifierDivisionGEP(R, 0, true);
        return true;
      }
      default:
        return true;
    }
  }

  // No reference, or the reference is the one group the resource stands in.
  bool SeulementDansLaReference(TypeGenreRessource AGenre, uint32_t R, uint32_t AReference) {
    if (AReference == 0) return true;
    const std::vector<uint32_t> g =
        FBase->XiRelationGroupeComposante()->ListerGroupesDeComposante(AGenre, R);
    return g.size() == 1 && g.front() == AReference;
  }

  TBaseXiSco* FBase;
};

IPtr<IInterface> Propres(TBaseXiSco* ABase) {
  return IPtr<IInterface>(Nouveau<TPropresRelationCoursServiceGEP>(ABase));
}

}  // namespace relation_cours_service_gep

const TDeclarationService& DeclarationServiceRelationCoursServiceGEP() {
  using enum TypeOperationDeclaree;
  using namespace relation_cours_service_gep;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationCoursServiceGEP",
      .Interface = IServiceRelationCoursServiceGEP::IID,
      .Table = &Liens,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &EffacerNomGroupe},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false,
                      .Avant = &EffacerNomGroupe}},
      .Liens = {{u"Creer", u"ANumeroCoursKiv", &Cours},
                {u"Creer", u"ANumeroServiceGEP", &ServicesGEP},
                {u"SupprimerCorrespondancesRessource", u"ANumeroGroupeReference", &Groupes},
                {u"SupprimerCorrespondancesRessourcesLieesA", u"ANumeroGroupeReference", &Groupes},
                {u"EnleverCorrespondancesCoursNumero", u"ANumeroCours", &Cours}},
      .LiensGenre = {{u"SupprimerCorrespondancesRessource", u"ANumeroRessource", u"AGenreRessource",
                      &InfoType<TypeGenreRessource>},
                     {u"SupprimerCorrespondancesRessourcesLieesA", u"ANumeroRessource",
                      u"AGenreRessource", &InfoType<TypeGenreRessource>}},
      .MethodesPropres = &Propres,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationCoursServiceGEP);

}  // namespace tessaron
