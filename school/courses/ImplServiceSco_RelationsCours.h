// The services of three association tables of the courses, one instance of
// each per base: TServiceRelationCoursEtiquette keeps the week-by-week
// labels of the courses (a normal or historical course is labelled only on
// the weeks it is cancelled, and the timetable is marked as changed with
// each label row created or deleted); TServiceRelationCoursSubstitut links
// a normal course to a substitute over some weeks and keeps the normal
// course's labels right when those weeks change;
// TServiceRelationConseilCoursMaintenu links a class council to a course
// maintained during it. The operations that open a transaction nest it in
// the caller's and roll it back when an exception leaves them. Main thread
// only.
#pragma once

#include <cstdint>
#include <span>

#include "foundation/serialisation/Resultat.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_RelationConseilCoursMaintenu.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursEtiquette.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursSubstitut.h"
#include "service/base/ServiceNebrix.h"
#include "valeurs/AssociationCardinalDomaine.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TBaseXiSco;

class TServiceRelationCoursEtiquette : public TServiceNebrix, public virtual IServiceRelationCoursEtiquette {
 public:
  TS_CLASSE(TServiceRelationCoursEtiquette, TServiceNebrix)
  TS_INTERFACES(IServiceRelationCoursEtiquette)
  TServiceRelationCoursEtiquette(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiSco* ABase);

  void Creer(uint32_t ANumeroCours, uint32_t ANumeroEtiquette, uint32_t ASemaine, uint32_t& ANumeroCree) override;
  void AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(uint32_t ANumeroCours, const TypeDomaine& AAncienDomaine,
                                                             const TypeDomaine& ANouveauDomaine) override;
  void PropagerEtiquetteDuCoursSurDomaine(uint32_t ANumeroCours, uint32_t ANumeroEtiquette,
                                          const TypeDomaine& ADomaineAjoute) override;
  void ChangerEtiquetteDuCours(uint32_t ANumeroCours, uint32_t ANumeroEtiquette, uint32_t ASemaine) override;
  void ChangerEtiquetteDesCours(std::span<const uint32_t> ATableauCours, uint32_t ANumeroEtiquette,
                                uint32_t ASemaine) override;
  IPtr<IResultat> ChangerEtiquetteDesCoursEtDomaines(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                                     uint32_t ANumeroEtiquette,
                                                     TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                                     const TypeOptionOperationTableau& AOption) override;
  void AffecterEtiquettesSemainesSurCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                          std::span<const uint32_t> ANumerosSemaines,
                                          std::span<const uint32_t> ATableauEtiquettes) override;
  void SupprimerSiCoursNonAnnule(uint32_t ANumeroCours, const TypeDomaineHebdomadaire& ADomaine) override;
  void Supprimer(uint32_t ANumeroRelationCoursEtiquette) override;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableau,
                                   const TypeOptionOperationTableau& AOption) override;
  void EtiqueterCoursPourConseilSiPasDeja(uint32_t ANumeroCours, const TypeDomaine& ADomaine) override;

 protected:
  void DeclarerProxies() override;

 private:
  TBaseXiSco* FBase;
};

class TServiceRelationCoursSubstitut : public TServiceNebrix, public virtual IServiceRelationCoursSubstitut {
 public:
  TS_CLASSE(TServiceRelationCoursSubstitut, TServiceNebrix)
  TS_INTERFACES(IServiceRelationCoursSubstitut)
  TServiceRelationCoursSubstitut(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiSco* ABase);

  void Creer(uint32_t ANumeroCoursNormal, uint32_t ANumeroCoursSubstitut, const TypeDomaine& ADomaine,
             uint32_t& ANumeroCree) override;
  void ModifierDomaine(uint32_t ANumeroRelation, const TypeDomaine& ADomaineEnleve,
                       const TypeDomaine& ADomaineAjoute) override;
  void Supprimer(uint32_t ANumeroRelation) override;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableau,
                                   const TypeOptionOperationTableau& AOption) override;
  // Forces locked weeks through the substitute facade (IServiceSubstitut),
  // inside any request; its remote right is to administer.
  void EnleverSubstituts(uint32_t ANumeroCoursNormal, const TypeDomaine& ADomaine, uint32_t ANumeroDeposant) override;

 protected:
  void DeclarerProxies() override;

 private:
  TBaseXiSco* FBase;
};

class TServiceRelationConseilCoursMaintenu : public TServiceNebrix,
                                             public virtual IServiceRelationConseilCoursMaintenu {
 public:
  TS_CLASSE(TServiceRelationConseilCoursMaintenu, TServiceNebrix)
  TS_INTERFACES(IServiceRelationConseilCoursMaintenu)
  TServiceRelationConseilCoursMaintenu(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                                       TBaseXiSco* ABase);

  void Creer(uint32_t ANumeroConseil, uint32_t ANumeroCoursMaintenu, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelation) override;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableau,
                                   const TypeOptionOperationTableau& AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TBaseXiSco* FBase;
};

}  // namespace tessaron
