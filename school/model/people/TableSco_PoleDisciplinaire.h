// The disciplinary poles, which group teachers under a coordinator. Beside
// its rows the table keeps the article number of the empty pole
// (NumeroPoleVide), which can be neither modified nor deleted; the three
// poles of a new base are found by their origin.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/Type_CibleAvecVide.h"
#include "school/model/people/Type_OrigineCreationPoleDisciplinaire.h"

namespace tessaron {

TS_RESOURCESTRING(RS_LibellePoleArtistique, u"Pôle artistique");
TS_RESOURCESTRING(RS_LibellePoleLitteraire, u"Pôle littéraire");
TS_RESOURCESTRING(RS_LibellePoleScientifique, u"Pôle scientifique");

// The poles that a new base holds, with their labels.
struct TPoleDisciplinairePredefini {
  TypeOrigineCreationPoleDisciplinaire Origine;
  const TChaineRessource* Libelle;
};
inline constexpr TPoleDisciplinairePredefini KPolesDisciplinairesPredefinis[] = {
    {OCPD_Expl_Artistique, &RS_LibellePoleArtistique},
    {OCPD_Expl_Litteraire, &RS_LibellePoleLitteraire},
    {OCPD_Expl_Scientifique, &RS_LibellePoleScientifique},
};

struct TypePoleDisciplinaire {
  uint32_t Ident = 0;
  TypeOrigineCreationPoleDisciplinaire OrigineCreation = OCPD_Utilisateur;
  UString Libelle;  // unique
  uint32_t NumeroCoordinateur = 0;
};
TS_DECRIRE_RECORD(TypePoleDisciplinaire, (Ident, OrigineCreation, Libelle, NumeroCoordinateur))

class TXiPoleDisciplinaire_Base : public TXiSco<TypePoleDisciplinaire> {
 public:
  TS_CLASSE(TXiPoleDisciplinaire_Base, TXiSco<TypePoleDisciplinaire>)
  // AProfesseurs: the coordinators' table (none: not checked).
  explicit TXiPoleDisciplinaire_Base(TXiClientServeur_* AProfesseurs);
  void DeclarerReferencements() override;
  // The mode of a row in the index of origins.
  virtual TypeModeIndexation FiltreIndexOrigineCreation(
      const TypePoleDisciplinaire& AEnregistrement) const = 0;

  TIndexComparaison_* IndexLibelle() const { return FIndexLibelle; }
  TIndexComparaison_* IndexOrigineCreation() const { return FIndexOrigineCreation; }

  std::vector<uint32_t> ListerPolesDeCoordinateur(uint32_t AProfesseur);
  // 0 when none.
  uint32_t ChercherParLibelle(UStringView ALibelle);

 protected:
  ~TXiPoleDisciplinaire_Base() override = default;

 private:
  TXiClientServeur_* FProfesseurs;
  TIndexComparaison_* FIndexLibelle;
  TIndexComparaison_* FIndexCoordinateur;
  TIndexComparaison_* FIndexOrigineCreation;
};

class TXiPoleDisciplinaire : public TXiPoleDisciplinaire_Base {
 public:
  TS_CLASSE(TXiPoleDisciplinaire, TXiPoleDisciplinaire_Base)
  explicit TXiPoleDisciplinaire(TXiClientServeur_* AProfesseurs)
      : TXiPoleDisciplinaire_Base(AProfesseurs) {}

  // A user's pole.
  void ValeursParDefaut(TypePoleDisciplinaire& AEnregistrement) override;
  // A user's pole is left out; every other origin is unique.
  TypeModeIndexation FiltreIndexOrigineCreation(
      const TypePoleDisciplinaire& AEnregistrement) const override;
  // False for the empty pole.
  bool PeutModifier(uint32_t ANumero) override;
  bool PeutSupprimer(uint32_t ANumero) override;

  uint32_t NumeroPoleVide() const { return NumeroDesigne(0); }
  void SetNumeroPoleVide(uint32_t ANumero) { DesignerNumero(0, ANumero); }

 protected:
  ~TXiPoleDisciplinaire() override = default;
};

}  // namespace tessaron
