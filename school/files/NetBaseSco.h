// TNetBaseSco: the stored form of a school base, the file base that reads a
// TBaseXiSco from its base file and writes it back. Whenever the file base
// takes a new version (a read, a creation), it declares the 372 stored
// tables of a school base in their fixed order, each with the stored form
// that the version and product of the file select, registers the school's
// "PARAMBASE" with its 26 blocks and the datum "NOTIFICATIONS", and, while a
// base of another version is read, the base converters that the file's
// product and version call for. A rename of the base points the
// external-files table at the base's new folder.
//
// A file older than 22.0.0.0 is refused: its photos need a converter that
// this build does not hold. The client/server school base derives from it.
//
// One thread at a time (the thread that holds the base).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "database/NetBaseTrans.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/files/NetDatabaseFormatter.h"

namespace tessaron {

class TBaseXiSco;
class TNetBaseSco;
class TNetDonneeParametresBaseSco;

TS_RESOURCESTRING(RS_ConvertisseurBaseIndisponible,
                  u"La base de version %s ne peut pas être lue : le convertisseur %s n'est pas "
                  u"disponible dans cette version");

// One base converter: its name, whether a file of that product and version
// read gets it, and how it is made (none while this build lacks it). A file
// that needs a missing converter marked Indispensable is refused.
struct TypeConvertisseurNetBaseSco {
  const char16_t* Nom;
  bool (*Condition)(TypeProduitCorvalis AProduit, const TypeVersion& AVersionLue);
  IPtr<IInterface> (*Creer)(TNetBaseSco& ABase);
  bool Indispensable = false;
};
inline constexpr int32_t CNombreConvertisseursNetBaseSco = 8;
extern const std::array<TypeConvertisseurNetBaseSco, CNombreConvertisseursNetBaseSco>
    CConvertisseursNetBaseSco;
// Below this version a file needs the photos converter (row 6).
inline const TypeVersion& VersionPhotosNetBaseSco() {
  static const TypeVersion v{22, 0, 0, 0};
  return v;
}

class TNetBaseSco : public TNetBaseTrans, public virtual IConservationSectionsNetBase {
 public:
  TS_CLASSE(TNetBaseSco, TNetBaseTrans)
  // As the file base; ABaseXi must be a TBaseXiSco (or none).
  TNetBaseSco(uint32_t ANumeroBase, TBaseXi* ABaseXi, uint32_t AEtatsInitiaux,
              IPtr<IPersonnalisationNetBase> APersonnalisation,
              TGestionnaireInvocateursMultiples* AGestionnaireNotif);
  void AfterConstruction() override;

  // Raises EInvalidCast for a base that is not a TBaseXiSco.
  void SetBaseXi(TBaseXi* ABaseXi) override;
  // "PARAMBASE" and its blocks, bound to the school base's parameter sets.
  void InstancierParametres() override;
  // The parameters, the 372 tables in order, "NOTIFICATIONS", then the base
  // converters (while a base of another version than the program's is read).
  void InstancierNetDonnees() override;
  // Refuses a file older than 22.0.0.0 (its converter is missing); else
  // accepts what the file base accepts.
  int32_t VerifierVersion(IListeNetFormatterClass* AListe, int32_t ACodeLecture,
                          IPtr<IErreur>& AErreur, TypeProduitCorvalis AProduit,
                          const TypeVersion& AVersion) override;
  // The version of the application (its registered information); empty
  // without it.
  void GetVersionProgramme(TypeVersion& AVersion) override;
  using TNetBaseTrans::GetVersionProgramme;
  IPtr<TNetBase> NouvelleInstance(uint32_t ANumeroBase, TBaseXi* ABaseXi, uint32_t AEtatsInitiaux,
                                  IPtr<IPersonnalisationNetBase> APersonnalisation,
                                  TGestionnaireInvocateursMultiples* AGestionnaireNotif) override;

  // On evt_NomBaseChange, unless the base is a working copy (state 9), the
  // external-files table takes the folder of the base file; on
  // evt_DestructionBase the base stops listening.
  virtual void SurEvenementNetBase(TNetBase* ABase, TypeEvenementNetBase AEvenement);

  using TNetBase::EnregistrerBase;
  using TNetBaseTrans::EnregistrerBase;

  TBaseXiSco* GetBaseXiSco() const { return FBaseXiSco; }
  // Not owned (the file base's registry owns them); null before a version.
  TNetDonneeParametresBaseSco* GetDonneeParametres();
  // The stored form of the table of rank ARang (0 to 371) in the order of
  // declaration; null when the file predates the table or this build has no
  // stored form for it. Rebuilt at each change of version: keep none across one.
  TNetXi* GetNetXi(int32_t ARang);

  // The section of a table that this build declares without a stored form
  // is kept as read and written back in its place by the next full write.
  bool ConserverSection(const UString& ANom) override;

  // The stored name of the table of rank ARang (0 to 371).
  static const UString& NomTable(int32_t ARang);
  // The names, in order, of the tables that this build declares without a
  // stored form: they hand out fresh Idents, their data is not stored.
  static std::vector<UString> TablesSansForme();
  // The names of the base converters that a file of that product and
  // version gets, in their order (those this build lacks included).
  static std::vector<UString> ConvertisseursPour(TypeProduitCorvalis AProduit,
                                                 const TypeVersion& AVersionLue);

 protected:
  void BeforeDestruction() override;

 private:
  void InstancierTables();
  void InscrireConvertisseursBase();
  void Ecouter(bool AEcouter);

  // The stored data are found by name in the file base's registry: no
  // pointer to one outlives the change of version that frees it.
  TBaseXiSco* FBaseXiSco = nullptr;
  bool FEcoute = false;
};

}  // namespace tessaron
