// The internship tables: host companies, their head offices and people,
// trades and sectors, offers, sessions and internships, and the outside
// structures that host pupils. A company's or a person's row refers to its
// address (TXiCoordonnees) and, for a person, to its logins (TXiAuthentifiant).
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/core/Type_GenreIndividuAuteur.h"
#include "school/model/life/TableSco_DatesSession.h"
#include "school/model/life/TableSco_DatesStage.h"
#include "school/model/life/TableSco_Entreprise.h"
#include "school/model/life/TableSco_MaitreDeStage.h"
#include "school/model/life/TableSco_OffreDeStage.h"
#include "school/model/life/TableSco_RelationEntrepriseMetier.h"
#include "school/model/life/TableSco_RelationSessionDeStageRessource.h"
#include "school/model/life/TableSco_RelationStageMaitreDeStage.h"
#include "school/model/life/TableSco_RelationStagePeriodeNotation.h"
#include "school/model/life/TableSco_RelationStageProfesseur.h"
#include "school/model/life/TableSco_SessionDeStage.h"
#include "school/model/life/TableSco_SessionDeStageHistorique.h"
#include "school/model/life/TableSco_SiegeSocial.h"
#include "school/model/life/TableSco_Stage.h"
#include "school/model/life/TableSco_SuiviStage.h"
#include "school/model/life/TableSco_TypeDeStage.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

struct TypeFonctionEntreprise {
  uint32_t Ident = 0;
  UString Nom;
};
TS_DECRIRE_RECORD(TypeFonctionEntreprise, (Ident, Nom))
// Index: Nom, unique.
class TXiFonctionEntreprise : public TXiSco<TypeFonctionEntreprise> {
 public:
  TS_CLASSE(TXiFonctionEntreprise, TXiSco<TypeFonctionEntreprise>)
  TXiFonctionEntreprise() { CreerIndex(true, {u"Nom"}); }

 protected:
  ~TXiFonctionEntreprise() override = default;
};

struct TypeMetier {
  uint32_t Ident = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeMetier, (Ident, Libelle))
// Index: Libelle, unique.
class TXiMetier : public TXiSco<TypeMetier> {
 public:
  TS_CLASSE(TXiMetier, TXiSco<TypeMetier>)
  TXiMetier() { CreerIndex(true, {u"Libelle"}); }

 protected:
  ~TXiMetier() override = default;
};

enum TypeOrigineCreationSecteurDActivite : uint8_t {
  OCSDA_Utilisateur,
  OCSDA_Expl_EnsAgricole,
  OCSDA_Expl_EnsGeneral,
  OCSDA_Expl_EnsTechHotelier,
  OCSDA_Expl_EnsTechIndustriel,
  OCSDA_Expl_EnsTechTertiaire
};
TS_DECRIRE_ENUM(TypeOrigineCreationSecteurDActivite, OCSDA_Utilisateur, OCSDA_Expl_EnsAgricole,
                OCSDA_Expl_EnsGeneral, OCSDA_Expl_EnsTechHotelier, OCSDA_Expl_EnsTechIndustriel,
                OCSDA_Expl_EnsTechTertiaire)
struct TypeSecteurDActivite {
  uint32_t Ident = 0;
  TypeOrigineCreationSecteurDActivite OrigineCreation = OCSDA_Utilisateur;
  UString Libelle;
  uint32_t Ordre = 0;
};
TS_DECRIRE_RECORD(TypeSecteurDActivite, (Ident, OrigineCreation, Libelle, Ordre))
// Indexes: Libelle unique, (Ordre, Libelle), OrigineCreation holding each
// example origin once (DeclarerIndexOrigine), a user's sector left out.
class TXiSecteurDActivite : public TXiSco<TypeSecteurDActivite> {
 public:
  TS_CLASSE(TXiSecteurDActivite, TXiSco<TypeSecteurDActivite>)
  TXiSecteurDActivite();
  virtual TypeModeIndexation DeclarerIndexOrigine(
      const TypeSecteurDActivite& AEnregistrement) const;
  uint32_t TrouverParLibelle(const UString& ALibelle);

 protected:
  ~TXiSecteurDActivite() override = default;
  TIndexComparaison_* FIndex[3];
};

struct TypeSujetDeStage {
  uint32_t Ident = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeSujetDeStage, (Ident, Libelle))
// Index: Libelle, unique.
class TXiSujetDeStage : public TXiSco<TypeSujetDeStage> {
 public:
  TS_CLASSE(TXiSujetDeStage, TXiSco<TypeSujetDeStage>)
  TXiSujetDeStage() { CreerIndex(true, {u"Libelle"}); }

 protected:
  ~TXiSujetDeStage() override = default;
};

// One outside structure hosting a pupil during a responsibility measure.
struct TypeStructureAccueil {
  uint32_t Ident = 0;
  uint32_t NumeroCoordonnees = 0;
  UString Nom;
};
TS_DECRIRE_RECORD(TypeStructureAccueil, (Ident, NumeroCoordonnees, Nom))

class TXiStructureAccueil : public TXiSco<TypeStructureAccueil> {
 public:
  TS_CLASSE(TXiStructureAccueil, TXiSco<TypeStructureAccueil>)
  // Index 1 Nom unique, 2 NumeroCoordonnees.
  explicit TXiStructureAccueil(TXiClientServeur_* ACoordonnees = nullptr)
      : FCoordonnees(ACoordonnees) {
    CreerIndex(true, {u"Nom"});
    CreerIndex(false, {u"NumeroCoordonnees"});
  }
  // The address may be none.
  void DeclarerReferencements() override;

 protected:
  ~TXiStructureAccueil() override = default;

 private:
  TXiClientServeur_* FCoordonnees;
};

}  // namespace tessaron
