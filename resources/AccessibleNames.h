#pragma once

// The names that screen readers announce for controls that have no label of their own in their template
// (a field with no static text before it); nullptr for a control that has none here.
const char* FindAccessibleName(int templateId, int controlId);
