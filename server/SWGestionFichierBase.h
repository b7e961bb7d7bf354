// TSWGestionFichierBase and TSWGestionFichierBaseNebrix: the base-file port
// types. No state: each call takes the services it needs from the service
// locator. The first forwards every operation to the base-file
// administration (IAuxSWGestionFichierBase), which confines the caller's
// names and paths, and turns its failures into the port's faults; the second
// serves the school product line's operations. Main thread only.
#pragma once

#include <vector>

#include "foundation/objets/ObjetInterfacable.h"
#include "server/IntfSWGestionFichierBase.h"

namespace tessaron {

class TRegistreSoap;

class TSWGestionFichierBase : public TObjetInterfacable, public virtual ISWGestionFichierBase {
 public:
  TS_CLASSE(TSWGestionFichierBase, TObjetInterfacable)
  TS_INTERFACES(ISWGestionFichierBase)
  TSWGestionFichierBase() : TObjetInterfacable(true) {}

  void NouvelleBase(const TContexteNouvelleBase& AContexte) override;
  void ChargerBase(const UString& ANomBase) override;
  void Enregistrer() override;
  void EnregistrerSous(const TInfosEnregistrerSous& AInfos) override;
  void Renommer(const TInfosRenommer& AInfos) override;
  TypeOctetsSoap EcrireCopieBase() override;
  UString GetBases(const std::vector<UString>& ACategories) override;
  UString GetCarteIdentiteBase(const UString& ANomFichierBase) override;
  // ACheminAbsolu is any absolute folder: declaring folders is the
  // administrator's job.
  void GererRepertoire(const UString& ACode, const UString& ACategorie,
                       const UString& ACheminAbsolu) override;
  void SupprimerRepertoire(const UString& ACode) override;
  void SupprimerBase(const UString& ACheminRelatifBase) override;
  void RemplacerBaseCourante(
      const UString& ACheminRelatifBaseCourante, const UString& ACheminRelatifBaseDeRemplacement,
      const UString& ACheminRelatifRepertoireSauvegardeBaseCourante) override;
  void GererErreurBaseCourante(const UString& AMessage) override;
  void FabriquerZipPreparationAnneeSuivante(bool AForcerEcrasement) override;
  // The archive over an existing one unforced: "REFichierDejaExistantAvecDate"
  // (1000, its date); an empty base: "REPreparationASSurBaseVide" (1001);
  // the published base not loaded: a plain fault with its code.
  void FabriquerZipPreparationAnneeSuivanteEx(bool AForcerEcrasement,
                                              bool ATesterContenuBase) override;
};

class TSWGestionFichierBaseNebrix : public TObjetInterfacable,
                                    public virtual ISWGestionFichierBaseNebrix {
 public:
  TS_CLASSE(TSWGestionFichierBaseNebrix, TObjetInterfacable)
  TS_INTERFACES(ISWGestionFichierBaseNebrix)
  TSWGestionFichierBaseNebrix() : TObjetInterfacable(true) {}

  // Without the previous years' bases manager, nothing happens.
  void FabriquerBAPDepuisZipPreparationAnneeSuivante(uint16_t AAnneeDebut) override;
  void RecupererBaseProfilsDepuisZipPreparationAnneeSuivante(uint16_t AAnneeDebut) override;
  // Without a loaded base: the plain fault "Aucune base chargée", 1001.
  TAnneeScolaire GetAnneeScolaireBaseCourante() override;
  // Deletes the previous year's base BaseAnneePrecedenteASupprimer chooses
  // (nothing when none matches); without the previous years' bases manager,
  // a fault rather than a false success.
  void SupprimerBAP(uint16_t AAnneeDebut, uint16_t AAnneeFin,
                    bool AInterdireSuppressionBAPManuel) override;
  // The country's grid of a new base, its duration in minutes.
  TParametresGrilleHoraire GetParametresGrilleHoraire() override;
  // ANomNouvelleBase: a bare file name (".kiv" added without extension),
  // created in the "BASECOURANTE" folder. A name with a folder part, an
  // invalid grid or a current base that cannot be released is a fault, and
  // nothing is touched.
  void NouvelleBaseSco(const UString& ANomNouvelleBase,
                       const TParametresGrilleHoraire& AParametresGrilleHoraire) override;
};

// A previous year's base as SupprimerBAP chooses among them.
struct TypeBaseAnneePrecedenteSW {
  UString Identifiant;
  TDateTime DateDebut;
  TDateTime DateFin;
  bool BasePreparationAnneeSuivante = false;  // false: pushed by a client
};
// The identifier of the first base, in order, starting in year AAnneeDebut
// and ending in year AAnneeFin; empty when none. A base pushed by a client
// with AInterdireSuppressionBAPManuel raises "Base année précédente poussée
// par le client ! Suppression interdite".
UString BaseAnneePrecedenteASupprimer(const std::vector<TypeBaseAnneePrecedenteSW>& ABases,
                                      uint16_t AAnneeDebut, uint16_t AAnneeFin,
                                      bool AInterdireSuppressionBAPManuel);

// Register the port types, one object made per call.
void EnregistrerPortSWGestionFichierBase(TRegistreSoap& ARegistre);
void EnregistrerPortSWGestionFichierBaseNebrix(TRegistreSoap& ARegistre);

}  // namespace tessaron
