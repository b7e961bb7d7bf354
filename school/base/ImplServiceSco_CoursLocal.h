// The low-level course writer. TServiceAccesCoursDirect is the base of the
// direct course services: it reads and checks courses and, as protected
// operations, writes courses, course-resource relations and father-son
// links while keeping their invariants (a non-son is its own root,
// NumeroCoursPere; AlternanceAutomatique; IdentifiantCours never 0),
// deletes what depends on a deleted course, marks the resources' timetables
// and tells the timetable-change marker; class-council courses announce
// themselves on the base's API channel ("conseil"). The writer opens no
// transaction and checks no right: its callers do.
//
// TServiceCoursLocal publishes the writer through IServiceCoursBasNiveau
// and IServiceCoursLocal. Inside the server the base's list gives the
// service itself; a remote call goes through a proxy that runs it in a
// transaction of its own, committed on success and rolled back when
// anything raises (every method's right is to administer).
//
// Local courses and relations are the temporary articles of a work, under
// numbers from -1 downwards (EstNumeroLocal), never journalled. Main thread
// only.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/serialisation/Resultat.h"
#include "school/interfaces/timetable/ServiceSco_CoursLocal.h"
#include "school/model/settings/DateEffet.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "service/base/ServiceNebrix.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TBaseXiSco;

class TServiceAccesCoursDirect : public TServiceNebrix {
 public:
  TS_CLASSE(TServiceAccesCoursDirect, TServiceNebrix)
  TServiceAccesCoursDirect(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                           TBaseXiSco* ABase);

  // Raises EReferenceInvalide ("accès cours") for an absent course.
  void LireCours(uint32_t ANumero, TypeCours& ACours) const;
  // False (and the default record) for an absent course.
  bool TrouverCours(uint32_t ANumero, TypeCours& ACours) const;
  // Raises EReferenceInvalide ("passage en argument") unless ANumero is an
  // article of ATable, or 0 with AZeroAutorise.
  static void ControlerReference(const TCustomXi* ATable, uint32_t ANumero, bool AZeroAutorise);
  // The references of the record, each raising EExceptionArticleInexistant
  // from its table; nothing is written.
  void ControlerReferencesCours(const TypeCours& ACours) const;
  void ControlerReferencesRelation(const TypeRelationCoursRessource& ARelation) const;
  // The timetable marked as changed, unless the base's changes are simulated.
  void SignalerChangementEmploiDuTemps() const;
  // The closed weeks of the course's calendar; empty for an absent course.
  void SemainesClotureesCours(uint32_t ACours, TypeDomaine& ASemaines) const;
  // Moves the memos (with AAvecMemos) and the text-book entries of ADomaine
  // from ASource to ADestination.
  void TransfererAnnexesCours(uint32_t ASource, uint32_t ADestination, bool AAvecMemos,
                              const TypeDomaine& ADomaine);

 protected:
  // --- The writer.
  uint32_t DoCreerCours(TypeCours& AContenuCours);
  uint32_t DoCreerCoursLocal(TypeCours& AContenuCours);
  void DoModifierCours(uint32_t ANumeroCours, TypeCours& AContenuCours);
  // The record written whole through the table's local write, nothing else.
  void DoModifierCoursLocal(uint32_t ANumeroCours, TypeCours& AContenuCours);
  void DoSupprimerCours(uint32_t ANumeroCours);
  // Refuses a course referenced by anything but its relations
  // (EOperationNonApplicable); publishes operation 5 before each removal.
  void DoSupprimerCoursLocal(uint32_t ANumeroCours);
  // The records of the other services that depend on the course, deleted
  // in a fixed order (tags, GEP, sessions, availabilities, families,
  // violations off, cancellations, text books, substitutions, right
  // precisions, councils).
  void SupprimerDependancesCours(uint32_t ANumeroCours, const TypeCours& ACours);
  uint32_t DoCreerRelationCoursRessource(TypeRelationCoursRessource& AContenuRelation);
  void DoModifierRelationCoursRessource(uint32_t ANumeroRelation,
                                        TypeRelationCoursRessource& AContenuRelation);
  void DoSupprimerRelationCoursRessource(uint32_t ANumeroRelation);
  IPtr<IResultat> DoSupprimerRelationsCoursRessources(std::span<const uint32_t> AListeRelations,
                                                      const TypeOptionOperationTableau& AOption);
  // Shortens the cancellations of the relation's course that its resource
  // (and, for a class part, its class when no other part of the class
  // stays) caused over the weeks the relation loses.
  void NettoyerAnnulationsRelation(const TypeRelationCoursRessource& ARelation,
                                   const TypeDomaine& ADomaineConserve);
  void MajCoursApresModificationRelation(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
  // Marks the course's resources as changed over ADomaine; an empty set of
  // kinds takes the course status's.
  void MajCours(uint32_t ACours, const TypeDomaine& ADomaine,
                TypeGenresModificationRessource APourGenresModif);
  void HistoriserStd(uint32_t ACours, const TypeDateEffet& ADateEffet, const TypeDomaine& ADomaine);
  void HistoriserStd(uint32_t ACours, uint32_t APlace, const TypeDateEffet& ADateEffet,
                     const TypeDomaine& ADomaine);

  // The course-of-resource test kept in element 0 of a root's InfosCours;
  // the element as it stands until the course-of-resource queries give it.
  virtual bool TestCoursDeRessource(const TypeCours& ARacine) const;

  TBaseXiSco* FBase;

 private:
  uint32_t CreerCours(TypeCours& AContenuCours, bool ALocal);
  void SupprimerCours(uint32_t ANumeroCours, bool ALocal);
  void NotifierConseil(const TypeCours& ACours, uint8_t AOperation, uint32_t ANumero) const;
  void MettreAJourAlternanceAutomatique(TypeCours& ACours) const;
  void Historiser(uint32_t ACours, const TypeDomaine& ASemaines, const TypeDateEffet& ADateEffet,
                  bool AMemeSiNonPlace);
};

class TServiceCoursLocal : public TServiceAccesCoursDirect,
                           public virtual IServiceCoursBasNiveau,
                           public virtual IServiceCoursLocal {
 public:
  TS_CLASSE(TServiceCoursLocal, TServiceAccesCoursDirect)
  TS_INTERFACES(IServiceCoursBasNiveau, IServiceCoursLocal)
  TServiceCoursLocal(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                     TBaseXiSco* ABase);

  uint32_t DoCreerCours(TypeCours& AContenuCours) override;
  void DoModifierCours(uint32_t ANumeroCours, TypeCours& AContenuCours) override;
  void DoSupprimerCours(uint32_t ANumeroCours) override;
  void DoModifierRelationCoursRessource(uint32_t ANumeroRelation,
                                        TypeRelationCoursRessource& AContenuRelation) override;
  uint32_t DoCreerRelationCoursRessource(TypeRelationCoursRessource& AContenuRelation) override;
  void DoSupprimerRelationCoursRessource(uint32_t ANumeroRelation) override;
  IPtr<IResultat> DoSupprimerRelationsCoursRessources(
      std::span<const uint32_t> AListeRelations,
      const TypeOptionOperationTableau& AOption) override;
  void MajCours(uint32_t ACours, const TypeDomaine& ADomaine,
                const TypeGenresModificationRessource& APourGenresModif) override;
  // Raises EOperationNonApplicable ("Date effet affichage utilisée en
  // action") for a display-only effect date outside a transaction.
  void HistoriserStd(uint32_t ACours, const TypeDateEffet& ADateEffet,
                     const TypeDomaine& ADomaine) override;
  void HistoriserStd(uint32_t ACours, uint32_t APlace, const TypeDateEffet& ADateEffet,
                     const TypeDomaine& ADomaine) override;

  uint32_t DoCreerCoursLocal(TypeCours& AContenuCours) override;
  void DoModifierCoursLocal(uint32_t ANumeroCours, TypeCours& AContenuCours) override;
  void DoSupprimerCoursLocal(uint32_t ANumeroCours) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace tessaron
