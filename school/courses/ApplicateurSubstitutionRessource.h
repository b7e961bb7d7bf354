// The application of a resource substitution (TSubstitutionRessources: for
// course-resource relations, the resource to use week by week, 0 for none)
// to the courses of a base: the courses concerned are deposed, those whose
// weekly resources are not uniform are split (a course whose two
// fortnights differ becomes an A/B pair), the relations are cut and the
// replacing resources added week by week, then the courses are put back
// at their places, the sons first.
//
// The applier works on its own copy of the substitution's vectors (weeks 1
// to 52 of the filter only) and runs inside the caller's transaction: a
// False result or an exception leaves the rollback to the caller. Used by
// the course-resource service. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "foundation/serialisation/Resultat.h"
#include "school/model/settings/DateEffet.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "valeurs/Domaine.h"
#include "valeurs/GenreRessource.h"
#include "valeurs/VecteurSemaine.h"

namespace tessaron {

class TBaseXiSco;
class TSubstitutionRessources;

// A course that cannot be made uniform; the caller rolls back.
TS_DECLARER_EXCEPTION_SERIALISABLE(ESubstitutionInvalide, EExceptionSerialisable);

class TApplicateurSubstitutionRessource {
 public:
  enum TypePostPose : uint8_t { cFixNone, cFixSupprimer, cFixEtendreAB };

  // Where a course is to be put back.
  struct TEmplacementCours {
    TypeDomaine Domaine;
    uint32_t Place = 0;
    TypeEtatCours Etat = TypeEtatCours::APoser;
    TypeGenrePeriode Periode = TypeGenrePeriode::SemaineAB;
    bool FilsVolatils = false;
    TypePostPose Post = cFixNone;

    static TEmplacementCours DeCours(const TypeCours& ACours);
    // "info pose cours %u : p %u etat %s sem %s dom %s %s %s".
    UString Str(uint32_t ACours) const;
  };

  TApplicateurSubstitutionRessource(TBaseXiSco* ABase, const TSubstitutionRessources& ASubst,
                                    const TypeDateEffet& ADateEffet);
  ~TApplicateurSubstitutionRessource();
  TApplicateurSubstitutionRessource(const TApplicateurSubstitutionRessource&) = delete;
  TApplicateurSubstitutionRessource& operator=(const TApplicateurSubstitutionRessource&) = delete;

  // Applies the substitution, to the relations of ARestreindreAuCours only
  // when not 0; True when done, False when the facade refused a step.
  // Raises ESubstitutionInvalide when a course cannot be made uniform.
  bool AppliquerSubstitution(uint32_t ARestreindreAuCours = 0);
  // The relations of kind AGenre of a course now in one fortnight keep
  // only the weeks of that fortnight.
  void CorrigerDomainesRelationDuCours(uint32_t ACours, TypeGenreRessource AGenre,
                                       const TypeDomaine& ADomaineMonoquinzaine,
                                       TypeGenrePeriode AQuinzaine);

  // The most uniformity passes for ANombreRelations relations: each pass
  // that changes something splits a course or makes an A/B pair.
  static int64_t PassesMax(size_t ANombreRelations) {
    return int64_t(ANombreRelations ? ANombreRelations : 1) * 52;
  }

 private:
  struct TRemplacante {
    uint32_t Cours;
    TypeGenreRessource Genre;
    uint32_t Ressource;
    TypeDomaine Domaine;
  };

  bool DeposerCoursASubstituer();
  void RendreHomogenes(uint32_t ARestreindreAuCours);
  bool UnePasse(uint32_t ARestreindreAuCours);
  bool EstRelationHomogene(uint32_t ARelation, uint32_t ARestreindreAuCours);
  void FaireCoupleAB(uint32_t ACours, const TypeDomaine& APeriode, const TypeDomaine& AQ1,
                     const TypeDomaine& AQ2);
  uint32_t FixerPeriodeCours(uint32_t ACours, const TypeDomaine& ADomaine,
                             TypeGenrePeriode APeriode);
  std::set<uint32_t> CoursDeMemeIdentifiant(uint32_t ACours);
  void ReporterVecteursSurFractions(uint32_t ACours, const TypeDomaine& ADomaine,
                                    const std::set<uint32_t>& AAvant);
  void CopierVecteursVersDuplicata(uint32_t ASource, uint32_t ACible, const TypeDomaine& AV,
                                   const TypeDomaine& AW);
  bool AppliquerVecteurs(uint32_t ARestreindreAuCours);
  bool AjouterRemplacantes();
  void ReposerCours();
  void SupprimerFilsImpossibles();

  TypeDomaine AuxPeriodes(const TypeDomaine& ADomaine, uint32_t ACours) const;
  TypeDomaine Frequence(TypeGenrePeriode APeriode) const;
  TEmplacementCours& Entree(uint32_t ACours);

  TBaseXiSco* FBase;
  TypeDateEffet FDateEffet;
  TypeDomaine FFiltre;
  // The vectors by relation, extended with the relations of the pieces.
  std::map<uint32_t, TVecteurSemaineCardinal> FVecteurs;
  std::map<uint32_t, std::unique_ptr<TEmplacementCours>> FInfosPoseCours;
  std::vector<TRemplacante> FRemplacantes;
  std::set<uint32_t> FTouches;
  std::set<uint32_t> FSalles;
};

}  // namespace tessaron
