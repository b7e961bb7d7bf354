// The run of ModifierRessources over a list of courses: for each course, in
// a transaction of its own, the replaced resources are taken away over the
// operation's weeks and the replacing ones added, each addition checked
// (free, not already there, a place for it), the change followed on the
// father, the sons and the group's components, and room made for the new
// resource at the course's place. The compaction of courses and the
// upkeep of the make-room cancellations stay locked for the whole run.
//
// A refusal of one course rolls that course back and goes on; an exception
// rolls that course back and ends the run (the courses before it stay
// committed). The object lives for one run, over the service that made it;
// it is not invocable. Main thread only.
//
// DetacherRessourceDesCours takes a resource out of every course before
// the resource is deleted.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "school/courses/ImplServiceSco_RessourceCoursDirect.h"
#include "school/model/timetable/TableSco_SaisiePrecision.h"

namespace tessaron {

class TAuxServiceRessourceCoursDirect {
 public:
  TAuxServiceRessourceCoursDirect(TServiceRessourceCoursDirect* AService,
                                  const TypeDateEffet& ADateEffet,
                                  std::span<const uint32_t> AListeCours, TypeGenreRessource AGenre,
                                  std::span<const uint32_t> ARemplacees,
                                  std::span<const uint32_t> ARemplacantes,
                                  const TypeDomaine& ADomaine, TypeOptionsModifRessource AOptions);

  // Checks every resource (EReferenceInvalide), then runs over the list.
  TypeRefusMultiple Executer();
  // One course; CODE_REFUS_OK when done. Raises EArgumentInvalide for a
  // course that is not a normal one.
  TypeCodeRefus ModifierRessourcesCours(uint32_t ACours);
  TypeCodeRefus AjouterRessourceCours(uint32_t ACours, uint32_t ARessource);
  // A son's new relation passed on to its father.
  TypeCodeRefus AjouterAuPere(uint32_t ARelation);

  // Courses left aside by the overlap check of an addition, beside those of
  // the replaced resources (the courses that change together).
  void IgnorerCours(std::span<const uint32_t> ACours) {
    FIgnores.assign(ACours.begin(), ACours.end());
  }

  // The relations created or extended during the run.
  const std::vector<uint32_t>& RelationsCreees() const { return FCreees; }

 private:
  TypeCodeRefus VerifierAjout(uint32_t ACours, const TypeCours& C, uint32_t ARessource,
                              TypeDomaine& ASemaines);
  TypeCodeRefus VerifierPlace(uint32_t ACours, const TypeCours& C, uint32_t ARessource,
                              const TypeDomaine& ASemaines);
  TypeCodeRefus CreerOuEtendreRelation(uint32_t ACours, const TypeCours& C, uint32_t ARessource,
                                       const TypeDomaine& ASemaines, uint32_t& ARelation);
  TypeCodeRefus CompleterRelation(uint32_t ACours, const TypeCours& C, uint32_t ARelation,
                                  uint32_t ARessource);
  TypeCodeRefus CreerFilsPorteur(uint32_t ACours, const TypeCours& C,
                                 const TypeRelationCoursRessource& R);
  void NommerGroupeNational(uint32_t ACours, uint32_t ARelation, TypeRelationCoursRessource& R);
  TypeCodeRefus AjouterComposantes(uint32_t ACours, const TypeRelationCoursRessource& R,
                                   uint32_t AGroupe);
  // The steps of ModifierRessourcesCours.
  void ControlerRessources() const;
  TypeDomaine DomaineOperation(uint32_t ACours, const TypeCours& C);
  TypeCodeRefus FractionnerHorsOperation(uint32_t ACours, TypeCours& C);
  std::vector<TypeGenreRessourceEtNumero> RessourcesARetirer(uint32_t ACours) const;
  bool FrereTientRessource(uint32_t ACours, const TypeCours& C) const;
  std::vector<uint32_t> RelationsARetirer(
      uint32_t ACours, const std::vector<TypeGenreRessourceEtNumero>& ARessources,
      const TypeDomaine& ACoupe) const;
  void DetacherCahiersDeTextes(uint32_t ACours, const std::vector<uint32_t>& AProfsDomaine);
  void ChoisirFilsARemplacer(uint32_t ACours, const TypeCours& C, const TypeDomaine& ACoupe);
  TypeCodeRefus RetirerRelations(const std::vector<uint32_t>& ARelations,
                                 const TypeDomaine& ACoupe);
  TypeCodeRefus AjouterRemplacantes(uint32_t ACours, const TypeCours& C);
  // The steps of AjouterAuPere: where the father holds the resource (for a
  // part, its class too).
  struct TypePresenceAuPere {
    TypeDomaine Domaine;
    uint32_t Classe = 0;
    TypeDomaine DomaineClasse;
  };
  TypePresenceAuPere PresenceAuPere(const TypeRelationCoursRessource& R, uint32_t APere) const;
  bool RessourceOccupeeHorsPere(const TypeRelationCoursRessource& R, uint32_t APere) const;
  bool PlusieursOccurrences(const TypeRelationCoursRessource& R) const;
  bool OccurrencesSuffisentAuPere(const TypeRelationCoursRessource& R, uint32_t APere) const;
  TypeCodeRefus EtendreRelationDuPere(const TypeRelationCoursRessource& R, uint32_t APere,
                                      const TypeDomaine& ADomaine);
  TypeRelationCoursRessource CopieAuPere(const TypeRelationCoursRessource& R, uint32_t APere,
                                         const TypePresenceAuPere& APresence) const;
  void MarquerRessource(uint32_t ARessource);
  void FairePlace(uint32_t ACours, uint32_t ARessource);
  TypeCodeRefus CalendrierPreferentiel(uint32_t ACours);
  int32_t NombreOccurrences(uint32_t ARessource) const;
  // Under cAutoriserAjoutFeriePur: W holds no week of the frequency of the
  // course's period (only public holidays), so nothing there needs room.
  bool FeriePurAutorise(const TypeCours& C, const TypeDomaine& W) const;
  // The precision entries handed back by the replaced teacher, created on
  // the relation of the replacing one.
  void RendreSaisiesPrecision(uint32_t ARelation);
  // A father's replacement passed to the sons that hold a replaced
  // resource, each in a nested run.
  TypeCodeRefus RemplacerDansLesFils();

  TServiceRessourceCoursDirect* FService;
  TBaseXiSco* FBase;
  TypeDateEffet FDateEffet;
  std::vector<uint32_t> FListeCours;
  TypeGenreRessource FGenre;
  std::vector<uint32_t> FRemplacees;
  std::vector<uint32_t> FRemplacantes;
  TypeDomaine FDomaine;
  TypeOptionsModifRessource FOptions;
  // Of the course being changed.
  TypeDomaine FDomaineEffectif;
  TypeOptionsModifRessource FOptionsCours;
  std::vector<uint32_t> FCreees;
  std::vector<uint32_t> FIgnores;
  // Of the course being changed: the precision entries of the replaced
  // teacher, the relation last created or extended by an addition, a
  // father's sons that held a replaced resource.
  std::vector<TypeSaisiePrecision> FSaisiesRendues;
  uint32_t FRelationAjoutee = 0;
  // The last relation of an addition was created (not extended).
  bool FRelationNouvelle = false;
  std::vector<uint32_t> FFilsARemplacer;
};

// Takes the resource out of every course before its deletion: the courses
// to delete deleted, historical ones emptied, substitutes given no week,
// the class or part taken out of its groups, the resource taken from its
// normal courses (sons after, not for a teacher) and from its substitutes,
// and any relation left set to no week. Raises EResultat
// (TResultatBaseModificationElementImpossible) when a relation stays.
void DetacherRessourceDesCours(TBaseXiSco* ABase, TypeGenreRessource AGenre, uint32_t ARessource,
                               TypeForcageSubstitut AForcer, TypeOptionsModifRessource AOptions,
                               std::span<const uint32_t> ACoursASupprimer,
                               std::span<const uint32_t> ACoursHistoriques,
                               std::span<const uint32_t> ACoursSubstituts);

}  // namespace tessaron
