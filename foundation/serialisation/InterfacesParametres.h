// Interfaces of the typed parameters: small serialisable objects that carry
// one named value of a simple type, by which a change of a parameter set is
// recorded and replayed. The parameter objects, their dictionary and their
// element-only serialisation are the database's (database/Parametres.h); the
// interfaces live here so that the foundation's containers can read and write
// a parameter's value.
#pragma once

#include <cstdint>

#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/MethodesValeurs.h"

namespace tessaron {

struct ICustomParametre : public virtual IInterface {
  TS_INTERFACE(ICustomParametre, "{1E1B3732-7B06-4F59-AEFD-42FB1C176AE6}");
  // The name, key of the parameter dictionary.
  virtual UString GetNom() = 0;
  virtual void SetNom(const UString& ANom) = 0;
  // Whether dropping the value releases what it holds.
  virtual bool GetLibererValeur() = 0;
  virtual void SetLibererValeur(bool AValeur) = 0;
  // Copies the name, the flag and the value of ASource. EInvalidCast when
  // ASource is nil or holds another type; nothing is converted.
  virtual void Assigner(ICustomParametre* ASource) = 0;
};

// A typed parameter interface: ICustomParametre with the value's getter and setter.
#define TS_INTERFACE_PARAMETRE(INom, AGuid, TValeur)    \
  struct INom : public virtual ICustomParametre {       \
    TS_INTERFACE(INom, AGuid);                          \
    virtual TValeur GetValeur() = 0;                    \
    virtual void SetValeur(const TValeur& AValeur) = 0; \
  }

TS_INTERFACE_PARAMETRE(IParametreBooleen, "{BB724B66-4DB2-412F-97E0-C83D40888493}", bool);
TS_INTERFACE_PARAMETRE(IParametreByteArray, "{60F1DA2A-91F1-40FF-AB3C-C28EB53E8267}",
                       TByteDynArray);
TS_INTERFACE_PARAMETRE(IParametreCardinal, "{3876637E-0BD0-4A5F-89D1-E4C5525CB419}", uint32_t);
TS_INTERFACE_PARAMETRE(IParametreDateTime, "{4BE75FF8-C12C-42F6-83D8-71A45509477F}", TDateTime);
TS_INTERFACE_PARAMETRE(IParametreInt64, "{5B2A8738-BB69-4192-A5CF-2179D99F5F71}", int64_t);
TS_INTERFACE_PARAMETRE(IParametreInteger, "{F90C7656-A512-40A2-928E-3ECD57D22DBF}", int32_t);
TS_INTERFACE_PARAMETRE(IParametreIntegerArray, "{B932B854-AE5E-47B2-90A3-0EE48ED04DD3}",
                       TIntegerDynArray);
TS_INTERFACE_PARAMETRE(IParametreReal, "{5D8B95CA-9F89-477D-84F2-416E4BBA9F0E}", double);
TS_INTERFACE_PARAMETRE(IParametreString, "{6D8697E6-0023-4FFE-B7F1-DEFE28B0A871}", UString);

}  // namespace tessaron
