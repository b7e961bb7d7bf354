// The classes table: the school's classes with their level, stream, exam,
// grading rhythm, preferred calendar, establishment, grade-sheet layout,
// size, colour, orientation dates and publication switches. Beside its rows
// the table keeps the number of the empty class (NumeroClasseVide), which it
// protects from modification and deletion and which follows the transaction
// levels like every designated number. A new class is visible, publishes its
// exam results and competences, and takes the base's principal
// establishment and the "Standard" grade-sheet layout.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresNotation.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_ContraintesClasse.h"
#include "school/model/structure/TableSco_MaquetteReleve.h"
#include "school/model/structure/Type_OrigineCreationClasse.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

// A class's colour by default, and when none is common: 0x99FFFF.
inline constexpr TColor CCouleurClasseDefaut = 10092543;

enum TypeDateSaisieOrientation : uint8_t {
  DSO_Debut1iereDemandeFamille,
  DSO_Fin1iereDemandeFamille,
  DSO_Debut2iemeDemandeFamille,
  DSO_Fin2iemeDemandeFamille,
  DSO_Avis,
  DSO_Decision
};
TS_DECRIRE_ENUM(TypeDateSaisieOrientation, DSO_Debut1iereDemandeFamille, DSO_Fin1iereDemandeFamille,
                DSO_Debut2iemeDemandeFamille, DSO_Fin2iemeDemandeFamille, DSO_Avis, DSO_Decision)
using TypeDatesSaisieOrientations = TTableauEnum<TypeDateSaisieOrientation, TDateTime>;
using TypeSetDateSaisieOrientation =
    TEnsemble<TypeDateSaisieOrientation, DSO_Debut1iereDemandeFamille, DSO_Decision>;

enum TypePublierSaisieOrientation : uint8_t { PSO_DemandeFamille, PSO_Avis, PSO_Decision };
TS_DECRIRE_ENUM(TypePublierSaisieOrientation, PSO_DemandeFamille, PSO_Avis, PSO_Decision)
using TypePublierSaisieOrientations = TTableauEnum<TypePublierSaisieOrientation, bool>;
using TypeSetPublierSaisieOrientation =
    TEnsemble<TypePublierSaisieOrientation, PSO_DemandeFamille, PSO_Decision>;

struct TypeClasse {
  uint32_t Ident = 0;
  TypeOrigineCreationClasse OrigineCreation = OCCL_Utilisateur;
  UString Nom;  // unique, case ignored
  uint32_t NumeroCalendrierPreferentiel = 0;
  TypeGenreNotation GenreNotation = TypeGenreNotation::Aucun;
  uint32_t NumeroNiveau = 0;
  bool BulletinPersonnalise = false;
  bool RelevePersonnalise = false;
  uint32_t NumeroExamenScolaire = 0;
  uint32_t NumeroFiliere = 0;
  UString Infos;
  uint32_t Effectif = 0;
  uint32_t NumeroDivisionGEP = 0;
  UString NomDivisionGEP;
  uint32_t NumeroEtablissementBase = 0;
  uint32_t NumeroContraintes = 0;
  TColor Couleur = 0;
  TypeDatesSaisieOrientations DatesSaisieOrientations{};
  TypePublierSaisieOrientations PublierSaisieOrientations{};
  bool PublierBrevet = false;
  TDateTime DatePublierBrevet;
  bool PublierCompetence = false;
  TDateTime DatePublierCompetence;
  uint32_t NumeroMaquetteReleve = 0;
  UString SuffixePourGroupe;
  bool EstExtrait = false;
  bool EstExtraitPostBac = false;
  bool Visible = false;
};
TS_DECRIRE_RECORD(TypeClasse,
                  (Ident, OrigineCreation, Nom, NumeroCalendrierPreferentiel, GenreNotation,
                   NumeroNiveau, BulletinPersonnalise, RelevePersonnalise, NumeroExamenScolaire,
                   NumeroFiliere, Infos, Effectif, NumeroDivisionGEP, NomDivisionGEP,
                   NumeroEtablissementBase, NumeroContraintes, Couleur, DatesSaisieOrientations,
                   PublierSaisieOrientations, PublierBrevet, DatePublierBrevet, PublierCompetence,
                   DatePublierCompetence, NumeroMaquetteReleve, SuffixePourGroupe, EstExtrait,
                   EstExtraitPostBac, Visible))

// The parameter sets and target tables of the classes. A target that is
// none is not checked.
struct TCiblesClasse {
  const IParametresAnnee* Annee = nullptr;
  const IParametresNotation* Notation = nullptr;
  TXiCalendrier* Calendriers = nullptr;
  TXiContraintesClasse* Contraintes = nullptr;
  TXiClientServeur_* DivisionsGEP = nullptr;
  TXiClientServeur_* EtablissementsBase = nullptr;
  TXiClientServeur_* ExamensScolaires = nullptr;
  TXiClientServeur_* Filieres = nullptr;
  TXiMaquetteReleve* MaquettesReleve = nullptr;
  TXiClientServeur_* Niveaux = nullptr;
  // Of the base establishments: the principal one, and the establishment
  // (NumeroEtablissement) of a row, 0 for an absent row; none gives 0.
  std::function<uint32_t()> NumeroEtablissementPrincipal;
  std::function<uint32_t(uint32_t)> NumeroEtablissementDeBase;
};

class TXiClasse_Base : public TXiSco<TypeClasse> {
 public:
  TS_CLASSE(TXiClasse_Base, TXiSco<TypeClasse>)
  explicit TXiClasse_Base(TCiblesClasse ACibles);
  void DeclarerReferencements() override;
  // The mode of a row in the index of origins.
  virtual TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeClasse& AEnregistrement) const = 0;

  const TCiblesClasse& Cibles() const { return FCibles; }
  TIndexComparaison_* IndexNom() const { return FIndexNom; }
  TIndexComparaison_* IndexVisibleExtraitNom() const { return FIndexVisibleExtraitNom; }

 protected:
  ~TXiClasse_Base() override = default;

  // The rows whose field AChamp holds AValeur, by the index AIndex.
  std::vector<uint32_t> ListerAvec(TIndexComparaison_* AIndex, uint32_t TypeClasse::*AChamp,
                                   uint32_t AValeur);

  TCiblesClasse FCibles;
  TIndexComparaison_* FIndexNom;
  TIndexComparaison_* FIndexVisibleExtraitNom;
  TIndexComparaison_* FIndexDivisionGEP;
  TIndexComparaison_* FIndexOrigineCreation;
  TIndexComparaison_* FIndexCalendrier;
  TIndexComparaison_* FIndexContraintes;
  TIndexComparaison_* FIndexEtablissementBase;
  TIndexComparaison_* FIndexExamenScolaire;
  TIndexComparaison_* FIndexFiliere;
  TIndexComparaison_* FIndexMaquetteReleve;
  TIndexComparaison_* FIndexNiveau;
};

class TXiClasse : public TXiClasse_Base {
 public:
  TS_CLASSE(TXiClasse, TXiClasse_Base)
  explicit TXiClasse(TCiblesClasse ACibles);

  // A user's visible class, not extracted, the default grading rhythm, the
  // "Standard" layout, the principal establishment, publishing its exam
  // results and competences, in the default colour; every other reference 0.
  void ValeursParDefaut(TypeClasse& AEnregistrement) override;
  // Only the empty class.
  TypeModeIndexation FiltreIndexOrigineCreation(const TypeClasse& AEnregistrement) const override;
  // False for the empty class.
  bool PeutModifier(uint32_t ANumero) override;
  bool PeutSupprimer(uint32_t ANumero) override;

  uint32_t NumeroClasseVide() const { return NumeroDesigne(0); }
  void SetNumeroClasseVide(uint32_t ANumero) { DesignerNumero(0, ANumero); }

  // 0 when none.
  uint32_t ChercherClasseParNom(UStringView ANom);
  // Exactly, or approximately (AApproche): the first class at or after the
  // name through US-ASCII, when its name equals ANom case and accents
  // ignored.
  uint32_t ChercherClasse(UStringView ANom, bool AApproche);
  std::vector<uint32_t> ListerClassesDeCalendrier(uint32_t ANumeroCalendrier);
  std::vector<uint32_t> ListerClassesDeDivisionGEP(uint32_t ANumeroDivisionGEP);
  uint32_t PremiereClasseDeDivisionGEP(uint32_t ANumeroDivisionGEP);
  std::vector<uint32_t> ListerClassesDEtablissement(uint32_t ANumeroEtablissementBase);
  std::vector<uint32_t> ListerClassesDExamen(uint32_t ANumeroExamenScolaire);
  std::vector<uint32_t> ListerClassesDeFiliere(uint32_t ANumeroFiliere);
  std::vector<uint32_t> ListerClassesDeMaquetteReleve(uint32_t ANumeroMaquetteReleve);
  std::vector<uint32_t> ListerClassesDeNiveau(uint32_t ANumeroNiveau);
  // The visible classes but the empty class, in name order.
  std::vector<uint32_t> ListerClassesVisibles();

  // Aucun, 0 or the default colour when absent.
  TypeGenreNotation GetGenreNotation(uint32_t ANumero) const;
  uint32_t GetNumeroFiliere(uint32_t ANumero) const;
  uint32_t GetNumeroExamenScolaire(uint32_t ANumero) const;
  uint32_t GetNumeroNiveau(uint32_t ANumero) const;
  uint32_t GetNumeroEtablissementBase(uint32_t ANumero) const;
  // The establishment of the class's base establishment; 0 when either is
  // absent.
  uint32_t GetNumeroEtablissement(uint32_t ANumero) const;
  TColor GetCouleur(uint32_t ANumero) const;
  // The colour that every class of the list has; the default colour for an
  // empty list or different colours.
  TColor CouleurCommune(std::span<const uint32_t> AClasses) const;
  // The first class, in creation order, of that national class name; 0
  // when none.
  uint32_t ChercherClasseParNomDivisionGEP(UStringView ANomDivisionGEP);
  // The first day of the class's last grading period: the day after the
  // second term or the first semester, the year's first date for a yearly
  // rhythm, 0 otherwise.
  TDateTime DateDebutDernierePeriodeNotation(const TypeClasse& AClasse) const;
  // The rows, less the empty class when it is set.
  int32_t NombreClassesReelles() const;
  // Sets EstExtrait; false for the empty class, an absent row or an
  // unchanged value.
  bool ModifierEstExtrait(uint32_t ANumero, bool AValeur);

 protected:
  ~TXiClasse() override = default;
};

}  // namespace tessaron
