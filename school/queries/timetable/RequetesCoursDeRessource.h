// The query object over the course-resource relations seen from a resource:
// whether a resource, or one linked to it, takes part in a course over some
// weeks; the courses of a resource and of its linked resources; the subject,
// weighting and alternation a course has for one of its resources; the
// weekly time a course occupies for a resource; the resources of a course a
// resource meets; the courses a resource has on a date. It keeps no state.
//
// A course's relations with a resource are walked in the order of the
// relation table's index (NumeroCours, GenreRessource, NumeroRessource). A
// relation "meets" a week set D when its DomaineRelation meets D.
//
// Read modes: ChercherCoursDeRessourceALaDate answers false, and
// DureeOccupationCours zero, for an absent course; RessourcesParGenreDuCours
// gives an empty mapping for one. The subject, weighting and alternation
// operations read the course with the failing read: an absent course raises
// EExceptionArticleInexistant.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/Ensembles.h"
#include "foundation/noyau/Listes.h"
#include "school/model/core/Type_Cours.h"
#include "school/model/settings/DateEffet.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/core/DomainePar.h"
#include "valeurs/Domaine.h"
#include "valeurs/Duree.h"
#include "valeurs/EnsemblesRessources.h"
#include "valeurs/GenreRessource.h"
#include "valeurs/MappingsModele.h"

namespace tessaron {

class TParametresAnnee;
class TParametresGrille;
class TRequetesAlternance;
struct TypeCours;
class TRequetesCours;
class TRequetesDomaines;
class TRequetesModalite;
class TRequetesPlaces;
class TRequetesRessource;
class TXiAlternance;
class TXiAnnulationCours;
class TXiCours;
class TXiMatiere;
class TXiPartieDeClasse;
class TXiRelationCoursRessource;
class TXiRelationCoursSubstitut;
class TXiRelationGroupeComposante;
class TXiSalle;

class TRequetesCoursDeRessource : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesCoursDeRessource, TRequetesXi)
  // References kept as given, none owned.
  TRequetesCoursDeRessource(TXiRelationCoursRessource* ARelationsCours,
                            TXiRelationGroupeComposante* AComposantes,
                            TXiRelationCoursSubstitut* ASubstituts, TXiCours* ACours,
                            TXiMatiere* AMatieres, TXiAlternance* AAlternances, TXiSalle* ASalles,
                            TXiPartieDeClasse* AParties, TXiAnnulationCours* AAnnulations,
                            TParametresAnnee* AAnnee, TParametresGrille* AGrille,
                            TRequetesPlaces* APlaces, TRequetesRessource* ARessources,
                            TRequetesCours* ARequetesCours, TRequetesAlternance* AAlternance,
                            TRequetesDomaines* ADomaines);

  // --- Searches.
  // The first relation of ACours with the resource, not excluded, that
  // meets ADomaine (0 and false when none).
  bool ChercherRelationNonExclue(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ACours,
                                 const TypeDomaine& ADomaine, const std::vector<uint32_t>& AExclues,
                                 uint32_t& ARelation);
  // Such a relation of the course, or with AAvecFils of one of its sons with
  // the resource or (a class) its parts or (a class part) its class.
  bool ChercherCoursDeRessource(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ACours,
                                const TypeDomaine& ADomaine, bool AAvecFils,
                                const std::vector<uint32_t>& AExclues);
  // Such a relation of the course (of its sons for a father with AAvecFils)
  // with a resource linked to this one; ARelation gets its number.
  bool ChercherCoursDeRessourceALaDate(const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre,
                                       uint32_t ARessource, uint32_t ACours,
                                       const TypeDomaine& ADomaine, bool ALiensLarges,
                                       bool AContenusClassesSeules, bool AAvecFils,
                                       const std::vector<uint32_t>& AExclues);
  bool ChercherCoursDeRessourceALaDate(const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre,
                                       uint32_t ARessource, uint32_t ACours,
                                       const TypeDomaine& ADomaine, bool ALiensLarges,
                                       bool AContenusClassesSeules, bool AAvecFils,
                                       const std::vector<uint32_t>& AExclues, uint32_t& ARelation);
  // A linked resource (RessourcesLiees under the four flags, in its order)
  // whose kind is not in AGenresIgnores has a non-excluded relation of the
  // course that meets ADomaine; ARelation gets it (0 when none).
  bool ChercherRelationDeRessourceLiee(const TypeDateEffet& ADateEffet, uint32_t& ARelation,
                                       uint32_t ACours, TypeGenreRessource AGenre,
                                       uint32_t ARessource, const TypeDomaine& ADomaine,
                                       bool AAvecContenus, bool AAvecContenants, bool AAvecGroupes,
                                       bool AAvecGroupeDeSallesEntier,
                                       TypeGenresRessource AGenresIgnores,
                                       const std::vector<uint32_t>& AExclues);
  // No resource linked to this one already takes part in the course over
  // ADomaine; always true for a multiple room. AFlag clears the contents of
  // a group.
  bool EstRessourceDisponibleSurDomaine(const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre,
                                        uint32_t ARessource, uint32_t ACours,
                                        const TypeDomaine& ADomaine, bool AFlag);

  // --- Course sets and counts.
  // The courses of the resource and its linked resources, increasing.
  void CoursDesRessourcesLiees(const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre,
                               uint32_t ARessource, const TypeDomaine& ADomaine,
                               TypeStatutsCours AStatuts, TypeParentesCours AParentesExclues,
                               bool ASansContenants, bool ASansContenus,
                               std::vector<uint32_t>& ACours);
  // The highest number of relations of the resource's kind (itself, or
  // with AAvecLiees one directly linked) in one week of ADomaine.
  int32_t NombreMaxCoursParSemaine(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ACours,
                                   const TypeDomaine& ADomaine, bool AAvecLiees);
  // The classes of the course over ADomaine, directly or through a part.
  void ClassesDuCours(uint32_t ACours, const TypeDomaine& ADomaine,
                      std::vector<uint32_t>& AClasses);
  // Under each kind's ordinal, the increasing distinct resources of that
  // kind over ADomaine; empty for an absent course.
  void RessourcesParGenreDuCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                 MappingCardinalListeCardinal& AMapping);
  bool MemesRessourcesQue(uint32_t ACours, const MappingCardinalListeCardinal& AMapping,
                          const TypeDomaine& ADomaine);

  // --- Attributes of a course for one of its resources. The lists append;
  // the single values are 0 when none.
  void MatieresDeCoursPourRessource(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                    TypeGenreRessource AGenre, uint32_t ARessource, bool AAvecCours,
                                    const TypeDomaine& ADomaine, std::vector<uint32_t>& AListe);
  uint32_t MatiereDeCoursPourRessource(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                       TypeGenreRessource AGenre, uint32_t ARessource,
                                       const TypeDomaine& ADomaine);
  void PonderationsDeCoursPourRessource(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                        TypeGenreRessource AGenre, uint32_t ARessource,
                                        bool AAvecCours, const TypeDomaine& ADomaine,
                                        std::vector<uint32_t>& AListe);
  uint32_t PonderationDeCoursPourRessource(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                           TypeGenreRessource AGenre, uint32_t ARessource,
                                           const TypeDomaine& ADomaine);
  void AlternancesDeCoursPourRessource(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                       TypeGenreRessource AGenre, uint32_t ARessource,
                                       bool AAvecCours, const TypeDomaine& ADomaine,
                                       std::vector<uint32_t>& AListe);
  uint32_t AlternanceDeCoursPourRessource(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                          TypeGenreRessource AGenre, uint32_t ARessource,
                                          const TypeDomaine& ADomaine);
  // The resources of kind AGenreCible (and of the kinds tied to it) that the
  // course has in the weeks where the resource or a linked one takes part.
  // The sets are emptied first unless AGarder.
  void RessourcesDuCoursPourRessource(const TypeDateEffet& ADateEffet,
                                      TypeGenreRessource AGenreCible, bool AAvecComposantes,
                                      uint32_t ACours, TypeGenreRessource AGenre,
                                      uint32_t ARessource, bool AAvecContenus, bool AAvecContenants,
                                      bool AAvecGroupes, bool AAvecGroupeDeSallesEntier,
                                      const TypeDomaine& ADomaine, bool AGarder,
                                      TypeEnsemblesRessources& AEnsembles);
  // The weekly time the course occupies for the resource over ADomaine,
  // within ALimite; AAlternance -1 when none is given. Zero for an absent
  // course.
  TypeDuree DureeOccupationCours(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                 TypeGenreRessource AGenre, uint32_t ARessource, TypeDuree ADuree,
                                 const TypeDomaine& ADomaine, const TypeDomaine& ALimite,
                                 int64_t AAlternance);

  // --- Courses on a date (a whole day).
  // The courses of the resource held on ADate, increasing; empty on a day
  // that is not a working day of the grid.
  void CoursActifsDeRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                              TypeStatutsCours AStatuts, TDateTime ADate,
                              TypeParentesCours AParentesExclues, std::vector<uint32_t>& ACours);
  // Only those whose real place is one of APlaces (week places).
  void CoursActifsDeRessourceParmi(TypeGenreRessource AGenre, uint32_t ARessource,
                                   TypeStatutsCours AStatuts, TDateTime ADate,
                                   const TypeEnsembleCardinal& APlaces,
                                   TypeParentesCours AParentesExclues,
                                   std::vector<uint32_t>& ACours);
  // The increasing union over the resource's linked resources.
  void CoursDeRessourceALaDate(const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre,
                               uint32_t ARessource, TypeStatutsCours AStatuts, TDateTime ADate,
                               TypeParentesCours AParentesExclues, bool ASansContenants,
                               bool ASansContenus, std::vector<uint32_t>& ACours);
  void CoursDeRessourceALaDateParmi(const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre,
                                    uint32_t ARessource, TypeStatutsCours AStatuts, TDateTime ADate,
                                    const TypeEnsembleCardinal& APlaces,
                                    TypeParentesCours AParentesExclues,
                                    std::vector<uint32_t>& ACours);

  // --- Cousins and conflicts. Relations are numbers or copies whose
  // DomaineRelation holds the weeks computed.
  // A room with AGroupeDeSallesEntier: the top of its groups, then that
  // group's rooms; otherwise the linked resources (contents with
  // AAvecContenus, containers unless a room).
  void RessourcesCousines(const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre,
                          uint32_t ARessource, bool AGroupeDeSallesEntier, bool AAvecContenus,
                          TypeListeGenreRessourceEtNumero& AResultat);
  // The increasing relations meeting ADomaine, of a course with a status of
  // AStatuts, of the cousins that are groups exactly when the resource is a
  // group and AGarderGroupes.
  void RelationsDesCousines(const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre,
                            uint32_t ARessource, TypeStatutsCours AStatuts,
                            const TypeDomaine& ADomaine, bool AGroupeDeSallesEntier,
                            bool AAvecContenus, bool AGarderGroupes,
                            std::vector<uint32_t>& ARelations);
  // The increasing courses of those relations (contents, no groups).
  void CoursDesCousines(const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre,
                        uint32_t ARessource, TypeStatutsCours AStatuts, const TypeDomaine& ADomaine,
                        bool AGroupeDeSallesEntier, std::vector<uint32_t>& ACours);
  // Per course of those relations, the union of ADomaine and their weeks.
  TDomainePar<uint32_t> DomainesCoursDesCousines(const TypeDateEffet& ADateEffet,
                                                 TypeGenreRessource AGenre, uint32_t ARessource,
                                                 TypeStatutsCours AStatuts,
                                                 const TypeDomaine& ADomaine,
                                                 bool AGroupeDeSallesEntier);
  // The relations of the cousins of the course's resources (groups left
  // out) that clash with it, each once with the union of its weeks. With a
  // place below PlacesParSemaine, the weeks of two class or class-part
  // relations are narrowed to those where they share pupils that day.
  // AAjouterHorsPotentiel adds the weeks of ADomaine outside the course's
  // potential ones. The weeks of each pair are asked once per call, unless
  // AMemoriserLiens is false (only to measure what that saves).
  void RelationsEnConflit(const TypeDateEffet& ADateEffet, uint32_t ACours,
                          TypeStatutsCours AStatuts, uint32_t APlace, const TypeDomaine& ADomaine,
                          bool AGroupeDeSallesEntier, bool AAjouterHorsPotentiel,
                          std::vector<TypeRelationCoursRessource>& AResultat,
                          bool AMemoriserLiens = true);
  // The relations of the other sons of APere with class parts linked to
  // the course's class parts, over ADomaine.
  void RelationsCousinesEntreFils(uint32_t APere, uint32_t ACours, const TypeDomaine& ADomaine,
                                  std::vector<TypeRelationCoursRessource>& AResultat);

  // --- Composition of courses.
  // A group relation of the course meeting ADomaine names another group
  // sharing a component with AGroupe.
  bool EstGroupeAvecEleveCommun(uint32_t AGroupe, uint32_t ACours, const TypeDomaine& ADomaine);
  // The course's resources over all weeks by kind (a son keeps only the
  // groups its father has), less every component of the groups left.
  void RessourcesDuCoursHorsComposantes(uint32_t ACours, TypeEnsemblesRessources& AEnsembles);
  // The increasing relations of kind AGenre (a class or class part) meeting
  // ADomaine whose resource is a component of a group of the course.
  void RelationsComposantesDesGroupes(uint32_t ACours, TypeGenreRessource AGenre,
                                      const TypeDomaine& ADomaine,
                                      std::vector<uint32_t>& ARelations);
  // A class or class part whose first relation with the course meets
  // ADomaine, as does that of a group of the course holding it.
  bool AUnGroupeContenantDansCours(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ACours,
                                   const TypeDomaine& ADomaine);
  // In some week where the resources take part in the course, no other
  // relation of it remains.
  bool RessourcesSeulesDansCours(TypeGenreRessource AGenre,
                                 const std::vector<uint32_t>& ARessources, uint32_t ACours,
                                 const TypeDomaine& ADomaine);
  // The relations meeting ADomaine with the room or a room of its group.
  int32_t NombreRelationsSallesDuGroupe(uint32_t ASalle, uint32_t ACours,
                                        const TypeDomaine& ADomaine);
  // One group relation meets ADomaine and every class and class part
  // meeting it is a component of that group.
  bool EstGroupeSeulCompose(uint32_t ACours, const TypeDomaine& ADomaine);
  bool EstGroupeSeulComposeParPeriode(uint32_t ACours);
  // The course's only group when its components take part in every week
  // of ADomaine and no other class or part does; 0 otherwise.
  uint32_t GroupeUniqueDeComposantes(uint32_t ACours, const TypeDomaine& ADomaine);
  // A co-teaching course whose teachers' relations carry different
  // subjects (AMatieresPropres: some carry their own).
  bool MatieresDifferentesDesRelations(uint32_t ACours, const TypeCours& AEnregistrement,
                                       bool AVerifierGroupe, bool& AMatieresPropres);

  // --- Fathers, sons and history.
  // No son of the father course holds the resource or one linked to it (a
  // room: the sons hold it fewer times a week than the father).
  bool RessourceManquanteDansFils(const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre,
                                  uint32_t ARessource, uint32_t ACours);
  bool AUneRessourceManquanteDansFils(uint32_t ACours, bool AAvecSalles);
  // A father missing a resource in its sons; with AAvecClotures, also a
  // course whose potential weeks are all closed in its calendar's rank.
  bool EstCoursBloque(const TypeCours& AEnregistrement, bool AAvecClotures);
  // The flags KDiagnostic...; 0 unless the course is a normal one.
  uint16_t DiagnosticRessourcesCours(uint32_t ACours, const TypeCours& AEnregistrement);
  // The other sons of the course's father holding its first teacher over
  // the father's weeks, increasing; empty for an absent course.
  void CoursSoeursAvecRessource(uint32_t ACours, std::vector<uint32_t>& ASoeurs);
  // (son, relations of the resource found in it meeting ADomaine) for each
  // son holding the resource.
  void NombresRelationsDesFils(const TypeDateEffet& ADateEffet, uint32_t APere,
                               TypeGenreRessource AGenre, uint32_t ARessource,
                               const TypeDomaine& ADomaine,
                               std::vector<std::pair<uint32_t, int32_t>>& AResultat);
  // The group only has history courses (or their substitutes); ADate the
  // date of the last lesson, 0 when not.
  bool EstGroupeHistorique(uint32_t AGroupe, TDateTime& ADate);

  // The modality query that MatieresDifferentesDesRelations asks; without
  // one no modality is a co-teaching one. Not owned.
  void SetRequetesModalite(TRequetesModalite* AModalite) { FModalite = AModalite; }

  TRequetesRessource* Ressources() const { return FRessources; }

 protected:
  ~TRequetesCoursDeRessource() override = default;

 private:
  enum class TypeValeurCours : uint8_t { Matiere, Ponderation, Alternance };
  void ValeursDeCours(TypeValeurCours AValeur, const TypeDateEffet& ADateEffet, uint32_t ACours,
                      TypeGenreRessource AGenre, uint32_t ARessource, bool AAvecCours,
                      const TypeDomaine& ADomaine, std::vector<uint32_t>& AListe);
  uint32_t ValeurDeCours(TypeValeurCours AValeur, const TypeDateEffet& ADateEffet, uint32_t ACours,
                         TypeGenreRessource AGenre, uint32_t ARessource,
                         const TypeDomaine& ADomaine);
  bool EstSupplanteParHistorique(uint32_t ACours, int32_t ASemaine);
  TDateTime DateDerniereSeance(const TypeCours& ACours) const;

  TXiRelationCoursRessource* FRelationsCours;
  TXiRelationGroupeComposante* FComposantes;
  TXiRelationCoursSubstitut* FSubstituts;
  TXiCours* FCours;
  TXiMatiere* FMatieres;
  TXiAlternance* FAlternances;
  TXiSalle* FSalles;
  TXiPartieDeClasse* FParties;
  TXiAnnulationCours* FAnnulations;
  TParametresAnnee* FAnnee;
  TParametresGrille* FGrille;
  TRequetesPlaces* FPlaces;
  TRequetesRessource* FRessources;
  TRequetesCours* FRequetesCours;
  TRequetesAlternance* FAlternance;
  TRequetesDomaines* FDomaines;
  TRequetesModalite* FModalite = nullptr;
};

// The flags of DiagnosticRessourcesCours.
inline constexpr uint16_t KDiagnosticProfsSansCoEnseignement = 1;
inline constexpr uint16_t KDiagnosticProfsSansCoEnseignementPartiel = 2;
inline constexpr uint16_t KDiagnosticRessourceManquanteDansFils = 4;
inline constexpr uint16_t KDiagnosticNonPlaceNotation = 16;
inline constexpr uint16_t KDiagnosticNonPlace = 32;
inline constexpr uint16_t KDiagnosticSansClasse = 64;
inline constexpr uint16_t KDiagnosticSansClassePartiel = 128;
inline constexpr uint16_t KDiagnosticSansProfesseur = 256;
inline constexpr uint16_t KDiagnosticSansProfesseurPartiel = 512;
inline constexpr uint16_t KDiagnosticHorsCalendrier = 1024;
inline constexpr uint16_t KDiagnosticGroupeNonCompose = 2048;
inline constexpr uint16_t KDiagnosticCoursPere = 4096;
inline constexpr uint16_t KDiagnosticCoEnseignement = 8192;

}  // namespace tessaron
