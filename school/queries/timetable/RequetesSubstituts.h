// The query object of substitute courses and cancelled weeks: the weeks a
// course loses (to cancellation records, substitutes, historical copies,
// councils and public holidays), how a substitute compares with the nominal
// course it replaces and what kind of substitute that makes it, the nominal
// courses standing behind a course, and the weeks of every course between
// two dates. It only reads.
//
// A missing course or record has no weeks, no resources and no relations;
// only ChercherCoursNominaux raises, on a class-council course. The weeks
// taken by council sessions and class councils come from an ISemainesConseils
// (the base wires its council queries; none: they take no week).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/Ensembles.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "valeurs/AssociationCardinalDomaine.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TParametresAnnee;
class TRequetesConseils;
class TRequetesCoursDeRessource;
class TRequetesGroupe;
class TRequetesPlaces;
class TRequetesRessource;
class TRequetesSessionsConseil;
class TXiRelationConseilCoursMaintenu;
class TXiRelationCoursRessource;
class TXiRelationCoursSubstitut;

// The causes stored as cancellation records (0x030F).
inline constexpr TypeCausesAnnulationCours KCausesAnnulationEnregistrees{
    cacAbsence,    cacManuelle,   cacPourFairePlace,
    cacTemporaire, cacHistorique, cacMalveroSuperposition};

// How a substitute compares with its nominal course (ComparerSubstitutAuNominal).
using TypeComparaisonSubstitut = uint16_t;
inline constexpr TypeComparaisonSubstitut CSub_MemesBornes = 0x0001;  // same start and end
inline constexpr TypeComparaisonSubstitut CSub_DansCreneau = 0x0002;  // slot within the nominal's
inline constexpr TypeComparaisonSubstitut CSub_MemeDuree = 0x0004;
inline constexpr TypeComparaisonSubstitut CSub_DomaineInclus =
    0x0008;  // DomaineCours within the nominal's
inline constexpr TypeComparaisonSubstitut CSub_MemesRessources =
    0x0010;  // classes, parts, teachers, rooms
inline constexpr TypeComparaisonSubstitut CSub_MemesClasses = 0x0020;  // classes and class parts
inline constexpr TypeComparaisonSubstitut CSub_UnProfesseurChange = 0x0040;
inline constexpr TypeComparaisonSubstitut CSub_SansNominal = 0x0080;  // the only bit then
inline constexpr TypeComparaisonSubstitut CSub_ProfesseursParmi = 0x0100;
inline constexpr TypeComparaisonSubstitut CSub_MemeMatiere = 0x0200;
inline constexpr TypeComparaisonSubstitut CSub_CouvreCreneau =
    0x0400;  // slot covering the nominal's
inline constexpr TypeComparaisonSubstitut CSub_ClassesParmi = 0x0800;
inline constexpr TypeComparaisonSubstitut CSub_MemesProfesseurs = 0x1000;
inline constexpr TypeComparaisonSubstitut CSub_MemesSalles = 0x2000;
inline constexpr TypeComparaisonSubstitut CSub_SallesParmi = 0x4000;
inline constexpr TypeComparaisonSubstitut CSub_ClasseCommune = 0x8000;

// The kind of a substitute derived from its comparison (ClassementSubstitut).
using TypeClassementSubstitut = uint8_t;

// The options of SubstitutsDuCours.
inline constexpr uint32_t KSubSansRestrictions = 1;  // leave out replacements classified 1
inline constexpr uint32_t KSubSansPermanences = 2;   // leave out supervised study periods

// The weeks that council sessions and class councils take from a course.
class ISemainesConseils {
 public:
  virtual ~ISemainesConseils() = default;
  virtual void SemainesSessionsConseil(uint32_t ACours, TypeDomaine& ASemaines) = 0;
  virtual void SemainesConseilsDeClasse(uint32_t ACours, const TypeDomaine& ADomaine,
                                        TypeDomaine& ASemaines) = 0;
};

// A course with weeks, as ChercherCoursNominaux lists them.
using TypeCoursEtSemaines = std::pair<uint32_t, TypeDomaine>;

class TRequetesSubstituts : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesSubstituts, TRequetesXi)
  // None owned; all outlive the query.
  TRequetesSubstituts(TXiCours* ACours, TXiRelationCoursSubstitut* ARelationsSubstitut,
                      TXiRelationCoursRessource* ARelationsCours, TXiAnnulationCours* AAnnulations,
                      TXiRelationConseilCoursMaintenu* ACoursMaintenus,
                      TRequetesRessource* ARessources, TRequetesCoursDeRessource* ACoursDeRessource,
                      TRequetesGroupe* AGroupes, TRequetesPlaces* APlaces, TParametresAnnee* AAnnee,
                      TRequetesSessionsConseil* ASessionsConseil,
                      TRequetesConseils* ARequetesConseils);

  TXiRelationConseilCoursMaintenu* CoursMaintenus() const { return FCoursMaintenus; }
  TRequetesRessource* Ressources() const { return FRessources; }
  TRequetesCoursDeRessource* CoursDeRessource() const { return FCoursDeRessource; }
  TRequetesGroupe* Groupes() const { return FGroupes; }
  TParametresAnnee* Annee() const { return FAnnee; }
  TRequetesSessionsConseil* SessionsConseil() const { return FSessionsConseil; }
  TRequetesConseils* RequetesConseils() const { return FRequetesConseils; }

  // The councils' weeks; none by default. Not owned.
  void SetConseils(ISemainesConseils* AConseils) { FConseils = AConseils; }

  // --- Lost weeks.
  // The weeks of ADomaine the course loses to the causes of ACauses.
  void DomaineAnnulationsCours(uint32_t ACours, const TypeDomaine& ADomaine, TypeDomaine& AResultat,
                               TypeCausesAnnulationCours ACauses);
  bool AAnnulationSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine,
                             TypeCausesAnnulationCours ACauses);
  // The weeks of ADomaine frozen into historical copies of the course.
  void SemainesHistoriseesDuCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                  TypeDomaine& AResultat);
  // DomaineCours, less the historised weeks for a normal course.
  void DomaineEffectifCours(uint32_t ACours, TypeDomaine& AResultat);
  bool EstCoursDeReferenceSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine);

  // --- Substitutes against their nominal course.
  TypeComparaisonSubstitut ComparerSubstitutAuNominal(uint32_t ASubstitut,
                                                      const TypeDomaine& ADomaine);
  static TypeClassementSubstitut ClassementSubstitut(TypeComparaisonSubstitut AComparaison);
  bool EstSubstitutRestrictionDuNominal(uint32_t ASubstitut, const TypeDomaine& ADomaine);
  // The substitute still matches the course it replaces on ADomaine: same
  // slot, classes and subject (its teachers aside); false without one.
  bool SubstitutConformeAuCours(uint32_t ASubstitut, const TypeDomaine& ADomaine);
  // The substitutes replacing the course on ADomaine, increasing; never the
  // historical ones (options KSub...).
  void SubstitutsDuCours(uint32_t ANominal, const TypeDomaine& ADomaine,
                         std::vector<uint32_t>& AListe, uint32_t AOptions);
  // Whether a substitute holding APlace (-1: any place) is a supervised
  // study period; with ATous, whether all of them are.
  bool EstRemplaceParPermanence(uint32_t ANominal, const TypeDomaine& ADomaine, bool ATous,
                                int32_t APlace);
  // The same for a substitute with the same classes and teachers among the
  // nominal's, but not the same resources.
  bool EstRemplaceParChangementDeProfesseur(uint32_t ANominal, const TypeDomaine& ADomaine,
                                            bool ATous, int32_t APlace);
  // The nominal course's teachers over the substitute's weeks that the
  // substitute does not have on ADomaine.
  void ProfesseursRemplacesDuSubstitut(uint32_t ASubstitut, const TypeDomaine& ADomaine,
                                       TypeEnsembleCardinal& AProfesseurs);
  bool EstRemplacementSansNominal(uint32_t ACours);

  // --- Nominal courses.
  // The nominal courses behind the course on ADomaine with their weeks.
  // Raises EArgumentException for a class council. A course met twice
  // through historical copies (a cycle of damaged data) is not followed again.
  void ChercherCoursNominaux(uint32_t ACours, const TypeDomaine& ADomaine,
                             std::vector<TypeCoursEtSemaines>& AListe);
  // The first nominal course and its weeks, then its substitutes on them.
  void CoursNominalEtSubstituts(uint32_t ACours, const TypeDomaine& ADomaine,
                                std::vector<uint32_t>& AListe, TypeDomaine& ASemaines);
  // Of those, the courses that stand apart from one another; empty when
  // fewer than two.
  void CoursNominalEtSubstitutsDistincts(uint32_t ACours, const TypeDomaine& ADomaine,
                                         std::vector<uint32_t>& AListe);

  // --- Weeks between dates.
  // The weeks of DomaineCours whose lesson's date lies in ADebut .. AFin.
  void SemainesDuCoursEntreDates(uint32_t ACours, TypeDomaine& AResultat, TDateTime ADebut,
                                 TDateTime AFin);
  void SemainesAnnulationEntreDates(uint32_t AAnnulation, TypeDomaine& AResultat, TDateTime ADebut,
                                    TDateTime AFin);
  // Adds to each association given (course -> weeks): the replacement,
  // cancelled and supervised courses' weeks; the substitutes' replaced
  // weeks; the weeks of the cancellation records of ACauses, by course.
  void CollecterSubstitutionsEtAnnulations(TAssociationCardinalDomaine* ARemplacements,
                                           TAssociationCardinalDomaine* ASubstituts,
                                           TAssociationCardinalDomaine* AAnnulations,
                                           TypeCausesAnnulationCours ACauses, TDateTime ADebut,
                                           TDateTime AFin);
  // Adds to AAssociation the substitute courses (replacing, cancelled,
  // supervised) with a lesson between the dates, each with those weeks.
  void CoursDeSubstitutionEntreLesDates(TDateTime ADebut, TDateTime AFin,
                                        TAssociationCardinalDomaine* AAssociation);

 protected:
  ~TRequetesSubstituts() override = default;

 private:
  TypeStatutCours Statut(uint32_t ACours) const;
  // First and last places of the course's slot (effective place), unsigned.
  void Creneau(const TypeCours& ACours, uint32_t& ADebut, uint32_t& AFin) const;
  bool SubstitutRemplace(uint32_t ANominal, const TypeDomaine& ADomaine, bool ATous, int32_t APlace,
                         bool APermanence);
  void ChercherNominaux(uint32_t ACours, const TypeDomaine& ADomaine,
                        std::vector<TypeCoursEtSemaines>& AListe,
                        std::vector<uint32_t>& ARencontres);

  TXiCours* FCours;
  TXiRelationCoursSubstitut* FRelationsSubstitut;
  TXiRelationCoursRessource* FRelationsCours;
  TXiAnnulationCours* FAnnulations;
  TXiRelationConseilCoursMaintenu* FCoursMaintenus;
  TRequetesRessource* FRessources;
  TRequetesCoursDeRessource* FCoursDeRessource;
  TRequetesGroupe* FGroupes;
  TRequetesPlaces* FPlaces;
  TParametresAnnee* FAnnee;
  TRequetesSessionsConseil* FSessionsConseil;
  TRequetesConseils* FRequetesConseils;
  ISemainesConseils* FConseils = nullptr;
};

}  // namespace tessaron
