/*
 * Builds the declarations of the template setters: the operations in one function, the links that
 * control their parameters in the other. The two lists agree only through the method names, so a
 * name changed in one must change in the other.
 */
#include "school/life/ModelesMessagesNature.h"

#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/model/life/TableSco_LettreType.h"
#include "school/model/life/TableSco_SMSType.h"

namespace tessaron {

namespace modeles_messages_nature {

// The links keep the addresses of these; a constexpr reference can only bind to an object or
// function of static storage, so they stay valid.
constexpr auto& LettresTypes = TableSco<&TBaseXiSco::XiLettreType>;
constexpr auto& SMSTypes = TableSco<&TBaseXiSco::XiSMSType>;

}  // namespace modeles_messages_nature

std::vector<TOperationDeclaree> OperationsModelesMessages() {
  std::vector<TOperationDeclaree> r;
  // Single forms come first, then the array forms. Only the method name takes the suffix:
  // ModifierSMSType and ModifierSMSTypeTableau both set NumeroSMSType.
  for (bool t : {false, true})
    for (const char16_t* c : {u"LettreType", u"SMSType"})
      r.push_back({.Methode = u"Modifier" + UString(c) + (t ? u"Tableau" : u""),
                   .Genre = TypeOperationDeclaree::Modification,
                   .Champ = u"Numero" + UString(c),
                   .Tableau = t,
                   .ControlerParDefaut = false});
  return r;
}

std::vector<TLienDeclare> LiensModelesMessages() {
  using namespace modeles_messages_nature;
  std::vector<TLienDeclare> r;
  for (const char16_t* t : {u"", u"Tableau"}) {
    r.push_back({.Methode = u"ModifierLettreType" + UString(t),
                 .Parametre = u"ANumeroLettreType",
                 .Table = &LettresTypes,
                 .Controle = TypeControleLien::ZeroOuExistant});
    r.push_back({.Methode = u"ModifierSMSType" + UString(t),
                 .Parametre = u"ANumeroSMSType",
                 .Table = &SMSTypes,
                 .Controle = TypeControleLien::ZeroOuExistant});
  }
  return r;
}

}  // namespace tessaron
