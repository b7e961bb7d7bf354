// Modification commands: a change aimed at a stored datum (named by its
// stored name), appended to the base file after its data and sent to the
// clients. The commands strategy (TFSFichierCommandes) writes a command's
// own content through IFSFichierCommandes.
#pragma once

#include <concepts>
#include <vector>

#include "database/CustomNetDonnee.h"

namespace tessaron {

enum TypeActionCommandeSerialisee : uint8_t { ACS_EcritureDansFichier, ACS_DiffusionClient };
TS_DECRIRE_ENUM(TypeActionCommandeSerialisee, ACS_EcritureDansFichier, ACS_DiffusionClient)
using TypeActionsCommandeSerialisee = TEnsemble<TypeActionCommandeSerialisee, 0, 1>;

struct TypeCommandeSerialisee {
  std::vector<uint8_t> Flux;
  TypeActionsCommandeSerialisee Actions;
};
TS_DECRIRE_RECORD(TypeCommandeSerialisee, (Flux, Actions))

struct IFSFichierCommandes : public virtual IInterface {
  TS_INTERFACE(IFSFichierCommandes, "{E6ADD6D5-013E-48E1-A802-9EACCB18B426}");
  virtual void EcrireContenuCommande(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) = 0;
  virtual void LireContenuCommande(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) = 0;
};

// Commands are counted objects: the net formatter hands them over as IPtr.
class TCommandeModification : public TObjetSerialisable, public virtual IFSFichierCommandes {
  TS_CLASSE(TCommandeModification, TObjetSerialisable)
  TS_INTERFACES(IFSFichierCommandes)
 public:
  // The virtual constructor (a command to be read).
  template <std::same_as<bool> B>
  explicit TCommandeModification(B) : TCommandeModification(nullptr, {}) {}
  TCommandeModification(TCustomNetDonnee* ACible, TypeActionsCommandeSerialisee AActions)
      : TObjetSerialisable(true), FCible(ACible), FActions(AActions) {}

  // The stored name of the target.
  void EcrireContenuCommande(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  // Reads the stored name; the target is the datum of that name that the
  // formatter's context holds (EInvalidCast when it is not a stored datum).
  void LireContenuCommande(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

  TCustomNetDonnee* GetCible() const { return FCible; }
  TypeActionsCommandeSerialisee GetActions() const { return FActions; }

 private:
  TCustomNetDonnee* FCible;
  TypeActionsCommandeSerialisee FActions;
};

// Serialisation strategy of commands: IFSFichierCommandes when the object
// has it, else as TFSTout.
class TFSFichierCommandes : public TFSTout {
  TS_CLASSE(TFSFichierCommandes, TFSTout)
 public:
  using TFSTout::TFSTout;
  void Serialiser(IInterface* AObjet, IFormatter* AFormatter) override;
  void Deserialiser(IInterface* AObjet, IFormatter* AFormatter) override;
};

}  // namespace tessaron
