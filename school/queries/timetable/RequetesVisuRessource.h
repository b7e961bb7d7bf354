// The display queries of resources: the names of classes, partitions, class
// parts, groups, GEP groups and rooms and of a resource of any kind, the
// labels of resource kinds and of subject constraints,
// and a class's shortened days. Every operation empties its out text first
// (except LibelleIncompatibilite, see there); a record that cannot be read
// gives an empty text.
#pragma once

#include <cstdint>
#include <span>

#include "database/BaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_ContrainteMatiereClasse.h"
#include "school/model/timetable/Type_IncompatibiliteMatiereClasse.h"
#include "school/queries/people/RequetesVisuProfesseur.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

TS_RESOURCESTRING(RS_GenreRessourceProfesseur, u"Professeur");
TS_RESOURCESTRING(RS_GenreRessourceGroupe, u"Groupe");
TS_RESOURCESTRING(RS_GenreRessourceClasse, u"Classe");
TS_RESOURCESTRING(RS_GenreRessourcePartie, u"Partie");
TS_RESOURCESTRING(RS_GenreRessourceSalle, u"Salle");
TS_RESOURCESTRING(RS_GenreRessourceInconnu, u"???");
TS_RESOURCESTRING(RS_IncompatibiliteMemeDemiJournee, u"Même demi-journée");
TS_RESOURCESTRING(RS_IncompatibiliteMemeJournee, u"Même journée");
TS_RESOURCESTRING(RS_IncompatibiliteDeuxJours, u"Deux jours");
TS_RESOURCESTRING(RS_IncompatibiliteSuccessionInterdite, u"Succession interdite");
TS_RESOURCESTRING(RS_IncompatibiliteMaxHDemiJournee, u"MH demi-journée");
TS_RESOURCESTRING(RS_IncompatibiliteMaxHJournee, u"MH journée");
TS_RESOURCESTRING(RS_IncompatibiliteOrdreHebdo, u"Ordre hebdomadaire");
TS_RESOURCESTRING(RS_IncompatibiliteRien, u"Aucune");
TS_RESOURCESTRING(RS_NomEntreChevrons, u"<%s>");
TS_RESOURCESTRING(RS_NomEntreCrochets, u"[%s]");
TS_RESOURCESTRING(RS_RetraitPartie, u"      ");

class TRequetesVisuClasse : public TRequetesVisu {
 public:
  TS_CLASSE(TRequetesVisuClasse, TRequetesVisu)
  // References kept as given, none owned.
  TRequetesVisuClasse(TXiClasse* AClasses, TRequetesContraintes* AContraintes,
                      TXiLibelleHoraire* ALibellesHoraires, const IParametresGrille* AGrille)
      : FClasses(AClasses),
        FContraintes(AContraintes),
        FLibellesHoraires(ALibellesHoraires),
        FGrille(AGrille) {}

  void GetNomClasseDeRecord(const TypeClasse& AClasse, UString& ATexte) { ATexte = AClasse.Nom; }
  void GetNomClasse(uint32_t AClasse, UString& ATexte);
  // As a teacher's, the guarantees written "%s>=%s" and "%s<=%s".
  void GetJoursEcourtes(uint32_t AClasse, UString& ATexte);

 protected:
  ~TRequetesVisuClasse() override = default;

 private:
  TXiClasse* FClasses;
  TRequetesContraintes* FContraintes;
  TXiLibelleHoraire* FLibellesHoraires;
  const IParametresGrille* FGrille;
};

class TRequetesVisuRessource : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesVisuRessource, TRequetesXi)
  // References kept as given, none owned; any may be none.
  TRequetesVisuRessource(TRequetesVisuProfesseur* AVisuProfesseur, TXiClasse* AClasses,
                         TXiNiveau* ANiveaux, TXiPartition* APartitions,
                         TXiPartieDeClasse* AParties, TXiGroupe* AGroupes, TXiSalle* ASalles)
      : FVisuProfesseur(AVisuProfesseur),
        FClasses(AClasses),
        FNiveaux(ANiveaux),
        FPartitions(APartitions),
        FParties(AParties),
        FGroupes(AGroupes),
        FSalles(ASalles) {}

  // "Professeur", "Groupe", "Classe", "Partie", "Salle"; "???" otherwise.
  static void LibelleGenreRessource(TypeGenreRessource AGenre, UString& ATexte);
  void GetNomClasse(uint32_t AClasse, UString& ATexte);
  void GetLibelleNiveauDeClasse(uint32_t AClasse, UString& ATexte);
  // The names of the classes of AClasses[0 .. ADernier] (cut to the array),
  // in the array's order, joined by ASeparateur.
  void NomsDeClasses(std::span<const uint32_t> AClasses, int32_t ADernier, UStringView ASeparateur,
                     UString& ATexte);
  // The same over the distinct classes that exist, in the order of their
  // names.
  void NomsDeClassesTries(std::span<const uint32_t> AClasses, int32_t ADernier,
                          UStringView ASeparateur, UString& ATexte);
  // Mode 1: "<class> name"; otherwise the name.
  void NomPartitionDeRecord(const TypePartition& APartition, int32_t AMode, UString& ATexte);
  void GetNomPartition(uint32_t APartition, int32_t AMode, UString& ATexte);
  // Mode 0: the name; 1: "<partition> name"; 2: "<class> name"; 3: "<class>
  // <partition> name"; 4: "<class>"; another mode: empty.
  void NomPartieDeRecord(const TypePartieDeClasse& APartie, int32_t AMode, UString& ATexte);
  // With ARetrait, six spaces in front.
  void GetNomPartie(uint32_t APartie, int32_t AMode, bool ARetrait, UString& ATexte);
  // The school-life name with AVieScolaire, the timetable's otherwise.
  void GetNomGroupe(uint32_t AGroupe, bool AVieScolaire, UString& ATexte);
  // The empty record's name for a missing room.
  void GetNomSalle(uint32_t ASalle, UString& ATexte);
  // The name of a resource by its kind.
  void GetNomRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                       TypeModeNomEtPrenom AModeProfesseur, int32_t AModePartie, bool AVieScolaire,
                       UString& ATexte);

 protected:
  ~TRequetesVisuRessource() override = default;

 private:
  TRequetesVisuProfesseur* FVisuProfesseur;
  TXiClasse* FClasses;
  TXiNiveau* FNiveaux;
  TXiPartition* FPartitions;
  TXiPartieDeClasse* FParties;
  TXiGroupe* FGroupes;
  TXiSalle* FSalles;
};

class TRequetesVisuGroupe : public TRequetesVisu {
 public:
  TS_CLASSE(TRequetesVisuGroupe, TRequetesVisu)
  explicit TRequetesVisuGroupe(TXiGroupe* AGroupes) : FGroupes(AGroupes) {}

  // The school-life name, in "[%s]" with ACrochets.
  void NomGroupeDeRecord(const TypeGroupe& AGroupe, bool ACrochets, UString& ATexte);
  void NomGroupe(uint32_t AGroupe, bool ACrochets, UString& ATexte);

 protected:
  ~TRequetesVisuGroupe() override = default;

 private:
  TXiGroupe* FGroupes;
};

class TRequetesVisuGroupeGEP : public TRequetesVisu {
 public:
  TS_CLASSE(TRequetesVisuGroupeGEP, TRequetesVisu)
  explicit TRequetesVisuGroupeGEP(TXiGroupeGEP* AGroupesGEP) : FGroupesGEP(AGroupesGEP) {}

  // Empty for 0; raises EExceptionArticleInexistant for another number that
  // designates no GEP group.
  void GetNomGroupeGEP(uint32_t AGroupeGEP, UString& ATexte);

 protected:
  ~TRequetesVisuGroupeGEP() override = default;

 private:
  TXiGroupeGEP* FGroupesGEP;
};

class TRequetesVisuContrainteMatiereClasse : public TRequetesVisu {
 public:
  TS_CLASSE(TRequetesVisuContrainteMatiereClasse, TRequetesVisu)
  TRequetesVisuContrainteMatiereClasse(TXiContrainteMatiereClasse* AContraintes,
                                       TParametresGrille* AGrille)
      : FContraintes(AContraintes), FGrille(AGrille) {}

  // The label of the kind; SuccessionImposee and values out of range leave
  // ATexte as it was.
  static void LibelleIncompatibilite(TypeIncompatibiliteMatiereClasse AIncompatibilite,
                                     UString& ATexte);

  TXiContrainteMatiereClasse* Contraintes() const { return FContraintes; }
  TParametresGrille* Grille() const { return FGrille; }

 protected:
  ~TRequetesVisuContrainteMatiereClasse() override = default;

 private:
  TXiContrainteMatiereClasse* FContraintes;
  TParametresGrille* FGrille;
};

}  // namespace tessaron
