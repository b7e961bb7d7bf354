// The execution context of one server instance: its instance name, a free
// label and its data folder (root, kind and instance). The server creates it
// from its command line and registers it in the service locator, where the
// services that depend on the instance find it.
#pragma once

#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

struct IContexteExecution : public virtual IInterface {
  TS_INTERFACE(IContexteExecution, "{E6DCE300-4977-43EE-B67C-2FAC5A354AB8}");
  virtual UString GetNomInstance() = 0;
  virtual UString GetLibelle() = 0;
  virtual void SetLibelle(const UString& ALibelle) = 0;
  // Root, kind and instance joined as a path, ending with "/".
  virtual UString GetRepertoire() = 0;
};

class TContexteExecution : public TObjetInterfacable, public virtual IContexteExecution {
 public:
  TS_CLASSE(TContexteExecution, TObjetInterfacable)
  TS_INTERFACES(IContexteExecution)
  // The kind folder is "Plannings" when ARepertoireGenre is empty. The kind
  // and the instance name each become one folder: EConvertError when one is
  // not a plain folder name (empty, ".", "..", or holding "/", "\" or NUL).
  TContexteExecution(bool ALibererSurDerniereReference, const UString& ARepertoireRacine,
                     const UString& ARepertoireGenre, const UString& ANomInstance);

  UString GetNomInstance() override { return FNomInstance; }
  UString GetLibelle() override { return FLibelle; }
  void SetLibelle(const UString& ALibelle) override { FLibelle = ALibelle; }
  UString GetRepertoire() override;

 private:
  UString FRepertoireRacine;
  UString FRepertoireGenre;
  UString FNomInstance;
  UString FLibelle;
};

// The context of the instance ANomInstance, else of the switch "Serveur" of
// the command line, else of NomInstanceParDefaut, under ARepertoireRacine and
// the kind folder "Serveurs".
void CreerContexteExecution(const UString& ANomInstance, const UString& ARepertoireRacine,
                            IPtr<IContexteExecution>& AContexteExecution);

// The MD5 digest of the program path (parameter 0, UTF-8) read as a GUID and
// written in braces in lower-case hexadecimal: a name that differs for two
// copies of the program in different folders.
UString NomInstanceParDefaut();

// The context registered in the service locator; nil when none (or off the
// main thread).
IPtr<IContexteExecution> GetContexteExecution();

}  // namespace tessaron
