// Mutual referencing of interfaces: a small group of links, one per GUID,
// each holding one interface uncounted, through which every link reaches the
// interfaces held by the others. Two objects that must answer each other
// (a command class's meta-information and that of its short type name) are
// tied this way without keeping each other alive: whoever needs the tie holds
// a link, and the group disappears with its last link.
#pragma once

#include <cstdint>
#include <map>

#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TLienInterfaces;

struct ILienInterfaces : public virtual IInterface {
  TS_INTERFACE(ILienInterfaces, "{AD4279C9-5EB6-4632-A027-22506A81D04F}");
  // The interface held by this link (a counted copy), or nil.
  virtual IPtr<IInterface> GetInterface() = 0;
  // Holds AInterface uncounted: its owner keeps it alive.
  virtual void SetInterface(IInterface* AInterface) = 0;
  // The interface held by the link of AGuid in the same group; nil when
  // there is no such link or it holds nothing.
  virtual IPtr<IInterface> GetInterfaceLiee(const TGUID& AGuid) = 0;
  // Sets the interface held by the link of AGuid in the same group; nothing
  // when the group has no such link.
  virtual void SetInterfaceLiee(const TGUID& AGuid, IInterface* AInterface) = 0;
};

// The group of links; created with new, destroyed by its last link.
class TReferencementMutuelDInterfaces {
 public:
  // The link registered under AGuid, or a new link registered under it.
  IPtr<ILienInterfaces> GetLienInterfaces(const TGUID& AGuid);
  // Registers ALien under AGuid, or removes the registration with nil.
  void SetLienInterfaces(const TGUID& AGuid, TLienInterfaces* ALien);
  int32_t GetNombreLiens() const { return static_cast<int32_t>(FAssociations.size()); }

 private:
  friend class TLienInterfaces;
  ~TReferencementMutuelDInterfaces() = default;
  std::map<TGUID, TLienInterfaces*> FAssociations;  // not counted
};

class TLienInterfaces : public TObjetInterfacable, public virtual ILienInterfaces {
 public:
  TS_CLASSE(TLienInterfaces, TObjetInterfacable)
  TS_INTERFACES(ILienInterfaces)
  // Registers itself in AReferencement under AGuid.
  TLienInterfaces(TReferencementMutuelDInterfaces* AReferencement, const TGUID& AGuid);

  IPtr<IInterface> GetInterface() override { return IPtr<IInterface>(FInterface); }
  void SetInterface(IInterface* AInterface) override { FInterface = AInterface; }
  IPtr<IInterface> GetInterfaceLiee(const TGUID& AGuid) override;
  void SetInterfaceLiee(const TGUID& AGuid, IInterface* AInterface) override;

 protected:
  // Leaves its group, destroying the group when it was the last link.
  ~TLienInterfaces() override;

 private:
  TReferencementMutuelDInterfaces* FReferencement;
  TGUID FGuid;
  IInterface* FInterface = nullptr;  // uncounted
};

}  // namespace tessaron
