// Modification commands: a change aimed at a stored datum (named by its
// stored name), appended to the base file after its data and sent to the
// clients. The commands strategy (TFSFichierCommandes) writes a command's
// own content through IFSFichierCommandes.
//
// Each concrete command class has a short type name (two letters), a
// meta-information of its own under which the base-file layouts write the
// command: the class's meta-information answers IAvecAliasCommande (the
// short name's meta-information) and the short name's answers IAliasCommande
// (the class's). A command class gives its short name with a class-level
//   static IPtr<IMetaInfo> DeclarerAlias();
// (TSingletonMetaInfo::GetMetaInfo with the short name's own GUID and name)
// and is declared at namespace scope with TS_DECLARER_COMMANDE_MODIFICATION.
#pragma once

#include <concepts>
#include <type_traits>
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
  virtual void EcrireContenuCommande(IFormatter* AFormatter,
                                     TCustomFormatSerialisation* AFormat) = 0;
  virtual void LireContenuCommande(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) = 0;
};

struct IAvecAliasCommande : public virtual IInterface {
  TS_INTERFACE(IAvecAliasCommande, "{F820CAB7-61CB-4359-88EE-9530DA93E395}");
  // The meta-information of the command class's short type name.
  virtual IPtr<IMetaInfo> GetMetaInfoAlias() = 0;
};

struct IAliasCommande : public virtual IInterface {
  TS_INTERFACE(IAliasCommande, "{DD33E7A4-1156-4ADD-8829-CD02BA0ED3C7}");
  // The meta-information of the command class that the short name stands for.
  virtual IPtr<IMetaInfo> GetMetaInfoCommande() = 0;
};

// Commands are counted objects: the net formatter hands them over as IPtr.
class TCommandeModification : public TObjetSerialisable, public virtual IFSFichierCommandes {
 public:
  TS_CLASSE(TCommandeModification, TObjetSerialisable)
  TS_INTERFACES(IFSFichierCommandes)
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

  using TObjetSerialisable::DeclarerMetaInfoClasse;
  // Class level: the meta-information of the command class T, linked with
  // T::DeclarerAlias() the first time (when it does not answer
  // IAvecAliasCommande yet).
  template <class T>
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse() {
    static_assert(std::is_base_of_v<TCommandeModification, T>);
    auto LMetaInfo = TObjetSerialisable::DeclarerMetaInfoClasse(T::ClasseStatique());
    TVerrouMetaInfo LVerrou;
    if (!Supports<IAvecAliasCommande>(LMetaInfo)) LierAlias(LMetaInfo, T::DeclarerAlias());
    return LMetaInfo;
  }
  // Ties a class's meta-information and its short name's both ways.
  static void LierAlias(const IPtr<IMetaInfoClasse>& AMetaInfoClasse,
                        const IPtr<IMetaInfo>& AMetaInfoAlias);

  TCustomNetDonnee* GetCible() const { return FCible; }
  TypeActionsCommandeSerialisee GetActions() const { return FActions; }

 private:
  TCustomNetDonnee* FCible;
  TypeActionsCommandeSerialisee FActions;
};

// Serialisation strategy of commands: IFSFichierCommandes when the object
// has it, else as TFSTout.
class TFSFichierCommandes : public TFSTout {
 public:
  TS_CLASSE(TFSFichierCommandes, TFSTout)
  using TFSTout::TFSTout;
  void Serialiser(IInterface* AObjet, IFormatter* AFormatter) override;
  void Deserialiser(IInterface* AObjet, IFormatter* AFormatter) override;
};

// Declares a command class (with its short type name) at program start.
// Namespace scope.
#define TS_DECLARER_COMMANDE_MODIFICATION(TNom)                      \
  [[maybe_unused]] static const bool TS_DeclarationCommande_##TNom = \
      (::tessaron::TCommandeModification::DeclarerMetaInfoClasse<TNom>(), true)

}  // namespace tessaron
