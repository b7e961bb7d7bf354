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
#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/Ensembles.h"
#include "foundation/noyau/Listes.h"
#include "school/model/DateEffet.h"
#include "school/model/Type_Cours.h"
#include "school/model/valeurs/Domaine.h"
#include "school/model/valeurs/Duree.h"
#include "school/model/valeurs/EnsemblesRessources.h"
#include "school/model/valeurs/GenreRessource.h"
#include "school/model/valeurs/MappingsModele.h"

namespace tessaron {

class TParametresAnnee;
class TParametresGrille;
class TRequetesAlternance;
class TRequetesCours;
class TRequetesDomaines;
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
                                 const TypeDomaine& ADomaine,
                                 const std::vector<uint32_t>& AExclues, uint32_t& ARelation);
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
                                       const std::vector<uint32_t>& AExclues,
                                       uint32_t& ARelation);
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
  void ClassesDuCours(uint32_t ACours, const TypeDomaine& ADomaine, std::vector<uint32_t>& AClasses);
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
  void RessourcesDuCoursPourRessource(const TypeDateEffet& ADateEffet, TypeGenreRessource AGenreCible,
                                      bool AAvecComposantes, uint32_t ACours,
                                      TypeGenreRessource AGenre, uint32_t ARessource,
                                      bool AAvecContenus, bool AAvecContenants, bool AAvecGroupes,
                                      bool AAvecGroupeDeSallesEntier, const TypeDomaine& ADomaine,
                                      bool AGarder, TypeEnsemblesRessources& AEnsembles);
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
};

}  // namespace tessaron
