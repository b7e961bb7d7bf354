// What a course shows in an output: each element (subject, teachers,
// classes, groups and parts, rooms, sites, labels, counts, memo, people) with
// its switch, font style and display options, and the order of the 22
// content elements. Printing and the calendar export share it; it is stored
// as a property tree whose keys older trees may lack (the current values
// then stay).
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/OrdresNodeTreeControl.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/serialisation/TypesGraphiques.h"

namespace tessaron {

class TProprietes;

struct TypeRenduInfoCours {
  bool Actif = false;
  TFontStyles Style;
  void Activer(bool AVal) { Actif = AVal; }
  void SetStyle(TFontStyles AStyle) { Style = AStyle; }
};

enum TypeOptionRenduMatiere : uint8_t { impAffCode, impAffLibelle };
using TypeRenduMatiere = TEnsemble<TypeOptionRenduMatiere, 0, 1>;
enum TypeOptionRenduProf : uint8_t {
  impAffProfAbrev,
  impAffProfNom,
  impAffProfPrenom,
  impAffProfQueInitiale,
  impAffProfCivilite,
  impAffProfPrinc,
  impAffObligatoire
};
using TypeRenduProf = TEnsemble<TypeOptionRenduProf, 0, 6>;
enum TypeOptionRenduClasseGroupePartie : uint8_t {
  impAffNomCompletPartie,
  impAffNomPartieAvecPartition,
  impAffNomPartieSansPartition,
  impAffUniquementNomPartie,
  impAffAucunePartie
};
using TypeRenduClasseGroupePartie = TEnsemble<TypeOptionRenduClasseGroupePartie, 0, 4>;
enum TypeOptionRenduPers : uint8_t { impAffPersPrenom, impAffPersQueInitiale, impAffPersCivilite };
using TypeRenduPers = TEnsemble<TypeOptionRenduPers, 0, 2>;

// The content elements the calendars give a meaning to (numbers of the
// content order; the others show nothing there).
enum TypeElementContenuCours : int32_t {
  eccMatiere = 0,
  eccProfesseur = 1,
  eccClasseGroupePartie = 2,
  eccAutresClassesGroupes = 5,
  eccSalle = 6,
  eccSite = 7,
  eccPonderation = 8,
  eccAlternance = 9,
  eccLibelleCours = 10,
  eccEffectif = 11,
  eccMemo = 12,
};
inline constexpr int32_t NombreElementsContenuCours = 22;

// The content order with its stored form: one integer per position under
// "<name>.Elt_<position>".
class TOrdresNodeTreeControlSCO : public TOrdresNodeTreeControl {
 public:
  using TOrdresNodeTreeControl::TOrdresNodeTreeControl;
  // Nothing when the order is empty; else a fresh sub-tree ANom.
  void EcrireProps(TProprietes& AProps, UStringView ANom) const;
  // Replaces the order when ANom holds exactly Count() entries and every
  // position's key; otherwise leaves it unchanged.
  void LireProps(const TProprietes& AProps, UStringView ANom);
};

class TRenduCours {
 public:
  virtual ~TRenduCours() = default;
  virtual void LireProps(const TProprietes& AProps) = 0;
  virtual void EcrireProps(TProprietes& AProps) const = 0;
};

class TRenduCoursSCO : public TRenduCours {
 public:
  TRenduCoursSCO();

  // Every element off, the Booleans off, the subject and teacher renderings
  // to their defaults, the other sets empty; styles and order kept.
  void Effacer();

  void MettreRenduMatiere(TypeOptionRenduMatiere AElt, bool AVal);
  void MettreRenduProf(TypeOptionRenduProf AElt, bool AVal);
  void MettreRenduClasseGroupePartie(TypeOptionRenduClasseGroupePartie AElt, bool AVal);
  void MettreRenduPresident(TypeOptionRenduPers AElt, bool AVal);
  void MettreRenduEleve(TypeOptionRenduPers AElt, bool AVal);
  void MettreRenduResponsable(TypeOptionRenduPers AElt, bool AVal);
  void MettreRenduPersonnel(TypeOptionRenduPers AElt, bool AVal);

  // Only the keys present; a value of another kind raises EExceptionPropriete
  // (what was read before it stays).
  void LireProps(const TProprietes& AProps) override;
  void EcrireProps(TProprietes& AProps) const override;

  // The element switch of a content number of the calendars (nullptr for the
  // others).
  const TypeRenduInfoCours* InfoElement(int32_t AElement) const;

  TypeRenduInfoCours FMatiere{true, {fsBold}};
  TypeRenduInfoCours FProfesseur{true, {}};
  TypeRenduInfoCours FClasseGroupePartie{true, {}};
  bool FAvecClasseEleve = false;
  TypeRenduInfoCours FSalle{true, {fsItalic}};
  bool FAvecSiteSalle = false;
  TypeRenduInfoCours FGroupe{false, {fsItalic}};
  TypeRenduInfoCours FAutresClassesGroupes{false, {}};
  TypeRenduInfoCours FSite{false, {fsItalic}};
  bool FAvecSiteTous = true;
  TypeRenduInfoCours FAlternance{false, {}};
  TypeRenduInfoCours FPonderation{false, {}};
  TypeRenduInfoCours FLibelleCours{false, {}};
  TypeRenduInfoCours FEffectif{false, {}};
  TypeRenduInfoCours FMemo{false, {}};
  TypeRenduMatiere FRenduMatiere{impAffLibelle};
  TypeRenduProf FRenduProf{impAffProfNom};
  TypeRenduClasseGroupePartie FRenduClasseGroupePartie;
  TOrdresNodeTreeControlSCO FOrdreContenu{NombreElementsContenuCours};
  TypeRenduInfoCours FDateClotureNotation{false, {}};
  TypeRenduInfoCours FPresident{false, {fsBold}};
  TypeRenduInfoCours FPersonnel{false, {fsItalic}};
  TypeRenduPers FRenduPresident;
  TypeRenduPers FRenduPersonnel;
  TypeRenduInfoCours FEleve{false, {fsItalic}};
  TypeRenduInfoCours FResponsable{false, {fsItalic}};
  TypeRenduPers FRenduEleve;
  TypeRenduPers FRenduResponsable;
  TypeRenduInfoCours FDesiderata{false, {}};
};

}  // namespace tessaron
