// The staff of the national staging data: one row per person and
// establishment of the base, as the national files give them before the
// import turns them into the base's teachers. A national number is unique
// within an establishment. A new row takes the principal establishment.
// The personal fields are masked in the dumps.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/noyau/Listes.h"
#include "school/model/core/TableSco.h"
#include "school/model/structure/Type_RessourceProfesseur.h"
#include "valeurs/Duree.h"

namespace tessaron {

struct TypeProfesseurGEP {
  uint32_t Ident = 0;
  UString NumeroIndividu;  // (NumeroEtablissementBase, NumeroIndividu) unique
  UString Nom;
  UString Prenom;
  UString Abreviation;
  uint32_t Sexe = 0;
  bool Traite = false;
  uint32_t NumeroEtablissementBase = 0;
  TypeRessourceProfesseur TypeRessourceProf = RP_Epp;
  UString Fonction;
  TDateTime DateNaissance;
  UString NomJeuneFille;
  TypeDuree Apport;
  uint32_t NumeroGrade = 0;
  uint32_t NumeroFonctionProf = 0;
};
TS_DECRIRE_RECORD(TypeProfesseurGEP,
                  (Ident, NumeroIndividu, Nom, Prenom, Abreviation, Sexe, Traite,
                   NumeroEtablissementBase, TypeRessourceProf, Fonction, DateNaissance,
                   NomJeuneFille, Apport, NumeroGrade, NumeroFonctionProf))

class TXiProfesseurGEP_Base : public TXiSco<TypeProfesseurGEP> {
 public:
  TS_CLASSE(TXiProfesseurGEP_Base, TXiSco<TypeProfesseurGEP>)
  // The references' targets (none: not checked).
  TXiProfesseurGEP_Base(TXiClientServeur_* AEtablissementsBase, TXiClientServeur_* AFonctionsProf,
                        TXiClientServeur_* AGrades);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexEtablissementNomPrenom() const { return FIndexEtablissementNomPrenom; }
  TIndexComparaison_* IndexEtablissementIndividu() const { return FIndexEtablissementIndividu; }
  TIndexComparaison_* IndexFonctionProf() const { return FIndexFonctionProf; }
  TIndexComparaison_* IndexGrade() const { return FIndexGrade; }

 protected:
  ~TXiProfesseurGEP_Base() override = default;

 private:
  TXiClientServeur_* FEtablissementsBase;
  TXiClientServeur_* FFonctionsProf;
  TXiClientServeur_* FGrades;
  TIndexComparaison_* FIndexEtablissementNomPrenom;
  TIndexComparaison_* FIndexEtablissementIndividu;
  TIndexComparaison_* FIndexFonctionProf;
  TIndexComparaison_* FIndexGrade;
};

class TXiProfesseurGEP : public TXiProfesseurGEP_Base {
 public:
  TS_CLASSE(TXiProfesseurGEP, TXiProfesseurGEP_Base)
  // AEtablissementPrincipal gives a new row its establishment, read at each
  // creation (none: 0).
  TXiProfesseurGEP(TXiClientServeur_* AEtablissementsBase, TXiClientServeur_* AFonctionsProf,
                   TXiClientServeur_* AGrades,
                   std::function<uint32_t()> AEtablissementPrincipal = {});

  void ValeursParDefaut(TypeProfesseurGEP& AEnregistrement) override;

  // 0 when none.
  uint32_t GetNumeroParIndividu(uint32_t AEtablissement, UStringView ANumeroIndividu);
  // By national number.
  TCardinalDynArray ListerParEtablissementBase(uint32_t AEtablissement);
  // The first of that name and first name, 0 when none.
  uint32_t GetNumeroParNomPrenom(uint32_t AEtablissement, UStringView ANom, UStringView APrenom);
  // 0 when the row is absent.
  uint32_t GetEtablissement(uint32_t ANumero) const;

 protected:
  ~TXiProfesseurGEP() override = default;

 private:
  std::function<uint32_t()> FEtablissementPrincipal;
};

}  // namespace tessaron
