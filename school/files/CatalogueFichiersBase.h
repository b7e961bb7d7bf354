// The SOAP port type of the base-file administration, as a plain class:
// each operation takes the administration object registered under
// IAuxSWGestionFichierBase in the service locator at the time of the call,
// forwards to it, and turns a failure into a fault (class, message, code,
// file date) that the SOAP end writes. The catalogue operations themselves
// (open, save, rename, copy, list, identity card, folders, delete) are
// members of TAuxSWGestionFichierBase (AuxSWGestionFichierBase.h).
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/TypesNumeriques.h"

namespace tessaron {

// --- Parameter records.

struct TContexteNouvelleBase {
  bool ForcerEcrasementFichier = false;
  UString NomFichierChoisi;
};

struct TInfosEnregistrerSous {
  UString NomFichierChoisi;
};

struct TInfosRenommer {
  UString AncienNom;
  UString NouveauNom;
};

using TListeCategories = std::vector<UString>;

// --- Faults.

struct TFauteSWGestionFichierBase {
  // "REFichierDejaExistant", "REFichierDejaExistantAvecDate",
  // "REPreparationASSurBaseVide", else the class of the failure.
  UString Classe;
  UString Message;
  // "1000", "1001" or the failure's own code; empty for none.
  UString Code;
  bool AvecDateFichier = false;
  TDateTime DateFichier;
};

// Raised by every operation of the port type that fails.
class ESWGestionFichierBase : public Exception {
 public:
  explicit ESWGestionFichierBase(TFauteSWGestionFichierBase AFaute)
      : Exception(AFaute.Message), FFaute(std::move(AFaute)) {}
  const char16_t* NomClasse() const noexcept override { return u"ESWGestionFichierBase"; }
  const TFauteSWGestionFichierBase& Faute() const { return FFaute; }

 private:
  TFauteSWGestionFichierBase FFaute;
};

// The fault of the exception being handled (call from a catch block).
TFauteSWGestionFichierBase FauteDeExceptionCourante();

class TSWGestionFichierBase {
 public:
  void NouvelleBase(const TContexteNouvelleBase& AContexte);
  void ChargerBase(const UString& ANomBase);
  void Enregistrer();
  void EnregistrerSous(const TInfosEnregistrerSous& AInfos);
  void Renommer(const TInfosRenommer& AInfos);
  std::vector<uint8_t> EcrireCopieBase();
  UString GetBases(const TListeCategories& ACategories);
  UString GetCarteIdentiteBase(const UString& ANomFichierBase);
  void GererRepertoire(const UString& ACode, const UString& ACategorie,
                       const UString& ACheminAbsolu);
  void SupprimerRepertoire(const UString& ACode);
  void SupprimerBase(const UString& ACheminRelatifBase);
  void RemplacerBaseCourante(const UString& ACheminRelatifBaseCourante,
                             const UString& ACheminRelatifBaseDeRemplacement,
                             const UString& ACheminRelatifRepertoireSauvegardeBaseCourante);
  void GererErreurBaseCourante(const UString& AMessage);
  void FabriquerZipPreparationAnneeSuivante(bool AForcerEcrasement);
  void FabriquerZipPreparationAnneeSuivanteEx(bool AForcerEcrasement, bool ATesterContenuBase);
};

}  // namespace tessaron
